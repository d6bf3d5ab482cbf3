/*
 * Computes the install engine's helper values without touching windows: chunk arithmetic, progress
 * figures and texts, folder prefixes, the system folder choice and the check for entries whose
 * path escapes its destination. Only FirstEscapingEntry reads the package description, classifying
 * each entry with EntryKindOf. SystemFolderFor reaches the disk only through the folderExists
 * callback it is handed.
 */
#include "install_steps.h"

#include <cmath>

namespace kovrin {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Splits path at every backslash or slash and flags any part that is exactly "..". The loop runs
// until start passes size, so a trailing empty part is also checked. For example, "a\.." gives the
// parts "a" and ".." and returns true, while "a..b" returns false.
bool PathLeavesItsFolder(const std::string& path)
{
    if (path.empty()) return false;
    // A leading separator covers both a path from the root and a "\\" share; any colon means a
    // drive.
    if (IsSeparator(path.front()) || path.find(':') != std::string::npos) return true;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        if (path.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

// The nearest integer to value, a half going to the even neighbour.
int32_t RoundHalfEven(double value)
{
    // The default rounding mode rounds halves to even.
    return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace

TChunkPlan ChunkPlanFor(int32_t length)
{
    TChunkPlan plan;
    if (length <= 0) return plan;
    // Example: 70000 bytes gives Full 2, Rest 70000 - 65440 = 4560 and Chunks 3. Exactly 32720
    // bytes gives Full 1, Rest 0 and Chunks 1.
    plan.Full = length / kCopyChunkSize;
    plan.Rest = length - plan.Full * kCopyChunkSize;
    plan.Chunks = plan.Rest > 0 ? plan.Full + 1 : plan.Full;
    return plan;
}

int32_t DiskUsedPercent(int64_t freeBytes, int64_t totalBytes)
{
    if (totalBytes == 0) return 0;
    // With free and total both -1 the ratio is 1, which gives 0. With 25 of 100 bytes free the
    // result is 75; an exact half rounds to the even neighbour.
    return RoundHalfEven(100.0 - static_cast<double>(freeBytes) / static_cast<double>(totalBytes) * 100.0);
}

std::string ShortenedToFifty(const std::string& text)
{
    constexpr size_t kShown = 50;
    if (text.size() <= kShown) return text;
    // The result always has 53 characters: the three dots and the last 50.
    return "..." + text.substr(text.size() - kShown);
}

std::string EntryCounterText(int32_t n, int32_t count)
{
    return "[" + std::to_string(n) + " -> " + std::to_string(count) + "]";
}

std::vector<std::string> FolderPrefixes(const std::string& dir)
{
    std::vector<std::string> prefixes;
    for (size_t i = 0; i < dir.size(); ++i)
        if (dir[i] == '\\') prefixes.push_back(dir.substr(0, i + 1));
    return prefixes;
}

std::string SystemFolderFor(const std::string& windowsDir,
                            const std::function<bool(const std::string&)>& folderExists)
{
    // "system\" is tried before "system32\", so when both exist the first wins.
    for (const char* name : {"system\\", "system32\\"})
        if (folderExists(windowsDir + name)) return windowsDir + name;
    return windowsDir;
}

int32_t FirstEscapingEntry(const TPackageDescription& description)
{
    for (size_t n = 0; n < description.ZaznamProg.size(); ++n) {
        const TEntryRecord& entry = description.ZaznamProg[n];
        const bool programFile = EntryKindOf(description, static_cast<int32_t>(n)) == TEntryKind::ProgramFile;
        // Only program files have their SubDir joined in; Windows-folder and system-folder entries
        // are checked by their name part alone.
        const std::string path = programFile ? entry.SubDir + entry.EntryFileName : entry.EntryFileName;
        if (PathLeavesItsFolder(path)) return static_cast<int32_t>(n);
    }
    return -1;
}

}  // namespace kovrin
