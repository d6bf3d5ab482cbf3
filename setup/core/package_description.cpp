/*
 * Reads install.dat's INI sections into a TPackageDescription through DescriptionReader, which
 * holds the INI object, the target and the progress hooks for one Run. The order of Run matters:
 * the counts come before the lists they size, and entries come last because they use Pocet, WRP
 * and WSP. Reading each entry also overwrites TargetDir and DataFileSize. Every number goes
 * through StrToInt, so bad text raises EConvertError at the key that holds it. EntryKindOf later
 * classifies an entry index from the same counts alone.
 */
#include "package_description.h"

#include <limits>
#include <string_view>

#include "entry_path.h"
#include "integer_text.h"
#include "os_file.h"

namespace kovrin {
namespace {

constexpr std::string_view kInstalSub = "InstalSub";
constexpr std::string_view kTmp = "TMP";
constexpr std::string_view kSuboryProjekt = "SuboryProjekt";
constexpr std::string_view kUnset = "?";
constexpr size_t kTitleLength = 30;

class DescriptionReader {
public:
    DescriptionReader(const TBigIniFile& ini, TPackageDescription& d,
                      const TDescriptionReadProgress& progress)
        : ini_(ini), d_(d), progress_(progress)
    {
    }

    void Run()
    {
        ReadTitles();
        const int32_t pocet = ReadCounts();
        ReadOptions();
        // substr cuts at 30 bytes and keeps a shorter title whole; an empty MenoTitul gives an
        // empty title.
        d_.ProductTitle = d_.FullTitle.substr(0, kTitleLength);
        ProcessMessages();
        // A missing PF or PL means no shortcuts. A negative count also gives an empty list,
        // because the loop in ReadShortcuts never runs.
        const int32_t pf = Integer("PF", "0");
        const int32_t pl = Integer("PL", "0");
        d_.ProgramFiles = ReadShortcuts("PF", "PFM", pf);
        d_.PlochaFiles = ReadShortcuts("PL", "PLM", pl);
        ReadTempFiles();
        d_.LicenceMode = Text("Lic", "");
        // The comparison is exact and case-sensitive, so any other spelling gives 0.
        d_.LicencePage = d_.LicenceMode == "licencia" ? 1 : 0;
        ReadEntries(pocet);
    }

private:
    std::string Text(std::string_view key, std::string_view defaultValue) const
    {
        return ini_.ReadString(kInstalSub, key, defaultValue);
    }

    int32_t Integer(std::string_view key, std::string_view defaultValue) const
    {
        return StrToInt(Text(key, defaultValue));
    }

    void ProcessMessages() const
    {
        if (progress_.ProcessMessages)
            progress_.ProcessMessages();
    }

    void ReadTitles()
    {
        d_.DataFileName = Text("Meno", "");
        d_.FullTitle = Text("MenoTitul", "");
    }

    // Returns Pocet; the wizard keeps only Pocet - 1.
    int32_t ReadCounts()
    {
        // Pocet is read as text first but converted only after WSP, WRP and TMP, so a bad WSP
        // raises before a bad Pocet.
        const std::string pocet = Text("Pocet", "0");
        d_.SystemFileCount = Integer("WSP", "0");
        d_.WindowsFileCount = Integer("WRP", "0");
        d_.TempFileCount = Integer("TMP", "0");
        const int32_t count = StrToInt(pocet);
        if (count == std::numeric_limits<int32_t>::min())
            throw ERangeError();  // Pocet - 1 would not fit
        d_.LastProgramIndex = count - 1;
        return count;
    }

    void ReadOptions()
    {
        d_.DefDir = Text("DefDir", "");
        d_.ShowGauges = Text("Task4", "");
        const std::string method = Text("Task8", "");
        // Any other Task8 value, the empty one included, becomes "0".
        d_.DataMethod = method == "1" || method == "2" ? method : "0";
        d_.Compressed = d_.DataMethod != "0";
        d_.UninstallerShortcut = Text("Task10", "");
        d_.RequiredMB = Text("Task18", "");
    }

    std::vector<TShortcutRecord> ReadShortcuts(const std::string& indexKey,
                                               const std::string& nameKey, int32_t count) const
    {
        std::vector<TShortcutRecord> list;
        for (int32_t i = 0; i < count; ++i) {
            ProcessMessages();
            const std::string number = std::to_string(i);
            // "?" stands for a missing key. Either key missing or written as "?" leaves the record
            // at 0 and empty, yet a slot is still kept for each i so positions match definition
            // numbers.
            const std::string index = Text(indexKey + number, kUnset);
            const std::string name = Text(nameKey + number, kUnset);
            TShortcutRecord& record = list.emplace_back();
            if (index != kUnset && name != kUnset)
                record = {StrToInt(index), name};
        }
        return list;
    }

    void ReadTempFiles()
    {
        // The list is rebuilt from scratch; a negative TempFileCount leaves it empty.
        d_.TempFiles.clear();
        for (int32_t i = 0; i < d_.TempFileCount; ++i) {
            ProcessMessages();
            const std::string name = ini_.ReadString(kTmp, std::to_string(i), kUnset);
            TTempFileRecord& record = d_.TempFiles.emplace_back();
            if (name != kUnset)
                record = {i, name};
        }
    }

    void ReadEntries(int32_t pocet)
    {
        // Summing in 64 bits keeps three large counts from overflowing before the range check.
        // Example: Pocet 3, WRP 1 and WSP 2 give 6 entries.
        const int64_t total = int64_t(pocet) + d_.SystemFileCount + d_.WindowsFileCount;
        if (total < 0 || total > std::numeric_limits<int32_t>::max())
            throw ERangeError();
        d_.EntryCount = int32_t(total);
        d_.ZaznamProg.clear();
        d_.DataFileSize = 0;
        // Every entry needs its own two position keys, so the file bounds the
        // list however large the counts claim it is: nothing is reserved.
        for (int32_t n = 0; n < d_.EntryCount; ++n) {
            ProcessMessages();
            d_.ZaznamProg.push_back(ReadEntry(n));
            if (progress_.EntryRead)
                progress_.EntryRead(n, d_.ZaznamProg.back().EntryFileName);
            ProcessMessages();
        }
    }

    TEntryRecord ReadEntry(int32_t n)
    {
        const std::string number = std::to_string(n);
        // A missing row reads as empty text, giving an empty name and an empty SubDir.
        TEntryPath path = SplitEntryPath(ini_.ReadString(kSuboryProjekt, number, ""));
        const std::string adrZac = ini_.ReadString(kSuboryProjekt, "AdrZac" + number, "");
        const std::string adrKon = ini_.ReadString(kSuboryProjekt, "AdrKon" + number, "");
        // TargetDir and DataFileSize are overwritten for each entry, so after the loop they hold
        // the last entry's values.
        d_.TargetDir = path.SubDir;
        TEntryRecord entry;
        entry.EntryIndex = n;
        entry.EntryFileName = std::move(path.FileName);
        entry.SubDir = std::move(path.SubDir);
        // A missing AdrZac or AdrKon reads as "" and raises EConvertError here.
        entry.AdrZac = StrToInt(adrZac);
        entry.AdrKon = StrToInt(adrKon);
        d_.DataFileSize = entry.AdrKon;
        return entry;
    }

    const TBigIniFile& ini_;
    TPackageDescription& d_;
    const TDescriptionReadProgress& progress_;
};

}  // namespace

std::optional<std::string> FindPackageDescription(const std::string& programFolder,
                                                  const std::string& tempDir)
{
    // The program folder is tried first, so its copy wins over the one in the temporary folder.
    for (const std::string& folder : {programFolder, tempDir}) {
        // The name is appended directly, so each folder must already end with a backslash; an
        // empty folder gives the bare name.
        std::string file = folder + "install.dat";
        if (os::FileExists(file))
            return file;
    }
    return std::nullopt;
}

void ReadPackageDescription(const TBigIniFile& ini, TPackageDescription& description,
                            const TDescriptionReadProgress& progress)
{
    DescriptionReader(ini, description, progress).Run();
}

TEntryKind EntryKindOf(const TPackageDescription& description, int32_t n)
{
    // Widened to 64 bits so that adding WindowsFileCount cannot overflow. Example:
    // LastProgramIndex 2 and WRP 1 make n 0 to 2 program files, n 3 a Windows-folder file, and n
    // from 4 system-folder files.
    const int64_t lastProgram = description.LastProgramIndex;
    if (n <= lastProgram)
        return TEntryKind::ProgramFile;
    if (n <= lastProgram + description.WindowsFileCount)
        return TEntryKind::WindowsFolderFile;
    return TEntryKind::SystemFolderFile;
}

}  // namespace kovrin
