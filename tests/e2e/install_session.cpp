// Shared set-up of the installation tests: own packages, the clicks to the
// accept button, shortcut and record checks, and the clean-up.
#include "install_session.h"

#include <shlobj.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "wide_text.h"

namespace kovrin::e2e {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Registry key read below HKEY_CURRENT_USER; its values such as "Programs" and "Desktop" hold the
// user's shell folder paths.
constexpr wchar_t kShellFoldersKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

struct ComRelease {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename T>
using ComPtr = std::unique_ptr<T, ComRelease>;

// Adds owner write to the path and, for a folder, to everything below it. Errors are swallowed so
// that clean-up goes on past entries that are already gone.
void MakeWritable(const fs::path& path)
{
    std::error_code ignored;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ignored);
    if (!fs::is_directory(path, ignored))
        return;
    for (const auto& entry : fs::recursive_directory_iterator(path, ignored))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
}

void RemoveAll(const fs::path& path)
{
    // Read-only entries would make remove_all stop part way, so write permission is added first.
    MakeWritable(path);
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::wstring WithoutTrailingSeparator(std::wstring path)
{
    // Strips trailing backslashes but keeps a drive root whole: "C:\Kovrin\" becomes "C:\Kovrin",
    // while "C:\" stays "C:\".
    while (path.size() > 3 && path.back() == L'\\')
        path.pop_back();
    return path;
}

bool SamePath(const std::wstring& a, const std::wstring& b)
{
    const std::wstring x = WithoutTrailingSeparator(a);
    const std::wstring y = WithoutTrailingSeparator(b);
    // The final TRUE makes the ordinal comparison ignore case, so "C:\A\x.TXT" equals
    // "c:\a\X.txt".
    return CompareStringOrdinal(x.c_str(), int(x.size()), y.c_str(), int(y.size()), TRUE) ==
           CSTR_EQUAL;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The next search starts after the inserted text, so a replacement that itself contains from
    // is not expanded again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

ULONGLONG Ticks(const SYSTEMTIME& time)
{
    FILETIME file{};
    SystemTimeToFileTime(&time, &file);
    // Joins the two FILETIME halves into one count of 100-nanosecond ticks, so times can be
    // stepped with plain arithmetic.
    return (ULONGLONG(file.dwHighDateTime) << 32) | file.dwLowDateTime;
}

SYSTEMTIME FromTicks(ULONGLONG ticks)
{
    // Splits the tick count back into the low and high 32-bit halves of a FILETIME.
    const FILETIME file{DWORD(ticks & 0xFFFFFFFFu), DWORD(ticks >> 32)};
    SYSTEMTIME time{};
    FileTimeToSystemTime(&file, &time);
    return time;
}

std::wstring ShortDate(const SYSTEMTIME& time)
{
    wchar_t buffer[128];
    const int length = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, buffer, 128);
    // The returned length counts the terminating null, so one is dropped. A failed call returns 0
    // and gives an empty string.
    return std::wstring(buffer, length > 0 ? size_t(length - 1) : 0);
}

std::wstring LongTime(const SYSTEMTIME& time)
{
    wchar_t buffer[128];
    const int length = GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &time, nullptr, buffer, 128);
    return std::wstring(buffer, length > 0 ? size_t(length - 1) : 0);
}

// The file the shell opens: the link's item list. Wine's GetPath gives the
// link's single-byte copy of the path, which loses every letter that the
// system code page lacks.
std::wstring LinkTarget(IShellLinkW& shellLink)
{
    // The item list is asked for first, and GetPath is used only when there is no list or it gives
    // no file-system path.
    PIDLIST_ABSOLUTE items = nullptr;
    wchar_t path[MAX_PATH] = L"";
    if (SUCCEEDED(shellLink.GetIDList(&items)) && items) {
        const bool found = SHGetPathFromIDListW(items, path) != FALSE;
        // The list is freed before the result is checked, so it is released on both paths.
        CoTaskMemFree(items);
        if (found)
            return path;
    }
    if (FAILED(shellLink.GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH)))
        return {};
    return path;
}

void EndIfRunning(SetupRun& run)
{
    // Only a setup that was started and is still alive is ended, for example one left on a page
    // after an assertion failed.
    if (!run.Started() || !run.Process().Running())
        return;
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, run.Process().Id())) {
        TerminateProcess(process, 1);
        // Waits up to 5 s so the process is gone before TearDown removes the files it may hold
        // open.
        WaitForSingleObject(process, 5000);
        CloseHandle(process);
    }
}

}  // namespace

fs::path ShellFolder(const wchar_t* valueName)
{
    wchar_t buffer[2 * MAX_PATH];
    // RegGetValueW takes the size in bytes, not characters, so sizeof gives the whole buffer.
    DWORD size = sizeof buffer;
    if (RegGetValueW(HKEY_CURRENT_USER, kShellFoldersKey, valueName, RRF_RT_REG_SZ, nullptr, buffer,
                     &size) != ERROR_SUCCESS)
        throw std::runtime_error("no shell folder value");
    return fs::path(std::wstring(buffer));
}

fs::path WindowsFolder()
{
    wchar_t buffer[MAX_PATH + 1];
    const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH + 1);
    // On success the length excludes the null. A value above MAX_PATH is the size the call wanted,
    // so the buffer was too small.
    if (length == 0 || length > MAX_PATH)
        throw std::runtime_error("no Windows folder");
    return fs::path(std::wstring(buffer, length));
}

fs::path SystemFolder() { return WindowsFolder() / L"system32"; }

package::Package OwnPackage(const std::string& name)
{
    package::Package package;
    package.settings.title = name + Narrow(L" Žluťoučký-kůň-úpěl-ďábelské-ódy");
    package.settings.description = "A package of the installation tests";
    package.settings.defaultDir = Narrow(L"Kovrin Žluť ") + name + "\\";
    package.entries = {{"readme.txt", "Read me\r\n", package::EntryKind::Program}};
    return package;
}

fs::path InstallFolder(const package::Package& package)
{
    // defaultDir ends with "\", so the result keeps a trailing separator, e.g. "C:\Kovrin Žluť
    // A\".
    return fs::path(L"C:\\" + Wide(package.settings.defaultDir));
}

std::string ProductTitle(const package::Package& package)
{
    // Cuts 30 characters of the narrow title. The name is placed first, so a short name leaves the
    // cut inside the Czech words.
    return package.settings.title.substr(0, 30);
}

fs::path GroupFolder(const package::Package& package)
{
    return ShellFolder(L"Programs") / Wide(ProductTitle(package));
}

fs::path DesktopLink(const std::string& linkName)
{
    return ShellFolder(L"Desktop") / (Wide(linkName) + L".lnk");
}

fs::path InstalledPath(const package::Package& package, size_t n)
{
    const package::PackageEntry& entry = package.entries.at(n);
    switch (entry.kind) {
    case package::EntryKind::WindowsFolder:
        return WindowsFolder() / Wide(entry.name);
    case package::EntryKind::SystemFolder:
        return SystemFolder() / Wide(entry.name);
    case package::EntryKind::Program:
        break;
    }
    // Plain concatenation rather than operator/ keeps the name's ".." steps. lexically_normal then
    // resolves them: "C:\Kovrin Žluť A\..\x.txt" becomes "C:\x.txt".
    return fs::path(InstallFolder(package).wstring() + Wide(entry.name)).lexically_normal();
}

void RemoveInstalled(const package::Package& package)
{
    const std::string& defDir = package.settings.defaultDir;
    if (!defDir.empty())
        RemoveAll(fs::path(L"C:\\" + Wide(defDir.substr(0, defDir.find('\\')))));
    std::error_code ignored;
    for (size_t n = 0; n < package.entries.size(); ++n) {
        const std::string& name = package.entries[n].name;
        // A relative name with ".." lands beside the install folder, outside the tree removed
        // above. Names with a drive colon or a leading "\" are not counted here.
        const bool beside = name.find("..") != std::string::npos &&
                            name.find(':') == std::string::npos && name.rfind('\\', 0) != 0;
        // Program entries inside the install folder went with it. Only entries elsewhere are
        // removed one by one.
        if (package.entries[n].kind != package::EntryKind::Program || beside) {
            const fs::path installed = InstalledPath(package, n);
            MakeWritable(installed);
            fs::remove(installed, ignored);
        }
    }
    RemoveAll(GroupFolder(package));
    for (const auto& shortcut : package.settings.desktop)
        fs::remove(DesktopLink(shortcut.name), ignored);
}

std::optional<ShortcutFile> LoadShortcut(const fs::path& link)
{
    IShellLinkW* rawLink = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&rawLink))))
        return std::nullopt;
    // From here on the link is released on every return path. The same holds for the file
    // interface below.
    const ComPtr<IShellLinkW> shellLink(rawLink);
    IPersistFile* rawFile = nullptr;
    if (FAILED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&rawFile))))
        return std::nullopt;
    const ComPtr<IPersistFile> file(rawFile);
    // Loading fills the link object from the .lnk on disk; without this, the getters below read an
    // empty link.
    if (FAILED(file->Load(link.wstring().c_str(), STGM_READ)))
        return std::nullopt;
    wchar_t folder[MAX_PATH] = L"";
    if (FAILED(shellLink->GetWorkingDirectory(folder, MAX_PATH)))
        return std::nullopt;
    // The working folder is read directly, while the target goes through LinkTarget.
    return ShortcutFile{LinkTarget(*shellLink), folder};
}

void ExpectShortcutTo(const fs::path& link, const fs::path& installed)
{
    // ASSERT_TRUE returns from this function, so a missing file skips the loading below.
    ASSERT_TRUE(Exists(link)) << "no shortcut " << link;
    const auto shortcut = LoadShortcut(link);
    ASSERT_TRUE(shortcut.has_value()) << "unreadable shortcut " << link;
    EXPECT_TRUE(SamePath(shortcut->target, installed.wstring()))
        << link << " opens " << fs::path(shortcut->target) << ", not " << installed;
    // The shortcut must start in the installed file's own folder, compared with the same case- and
    // separator-tolerant rule.
    EXPECT_TRUE(SamePath(shortcut->workingFolder, installed.parent_path().wstring()))
        << link << " starts in " << fs::path(shortcut->workingFolder) << ", not "
        << installed.parent_path();
}

std::string RecordWithoutStamp(const std::string& record, std::string* stamp)
{
    // The leading "\n" makes the key match only at the start of a line that is not the first.
    const std::string key = "\nProgramDate=";
    const size_t at = record.find(key);
    // Without the key the record comes back unchanged and *stamp is left as it was.
    if (at == std::string::npos)
        return record;
    const size_t start = at + key.size();
    // The value runs to the next CR LF, or to the end of the text when there is none.
    const size_t end = record.find("\r\n", start);
    *stamp = record.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string text = record;
    text.replace(start, stamp->size(), "{STAMP}");
    return text;
}

void ExpectStamp(const std::string& stamp, const SYSTEMTIME& from, const SYSTEMTIME& to)
{
    const std::wstring text = Wide(stamp);
    const std::wstring prefix = L"<CREATED " + ShortDate(from) + L" ";
    const std::wstring suffix = L"  width Kovrin v 1.3>";
    // Strictly greater guarantees a non-empty time between prefix and suffix.
    ASSERT_GT(text.size(), prefix.size() + suffix.size()) << stamp;
    ASSERT_EQ(text.substr(0, prefix.size()), prefix) << stamp;
    ASSERT_EQ(text.substr(text.size() - suffix.size()), suffix) << stamp;
    const std::wstring time = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    // One second in FILETIME ticks of 100 ns.
    constexpr ULONGLONG kSecond = 10000000;
    bool matched = false;
    // Formats every half second from one second before from to one second after to, and stops at
    // the first match. For 10:00:00 to 10:00:03 the candidates run from 09:59:59 to 10:00:04.
    for (ULONGLONG t = Ticks(from) - kSecond; t <= Ticks(to) + kSecond && !matched; t += kSecond / 2)
        matched = LongTime(FromTicks(t)) == time;
    EXPECT_TRUE(matched) << "the time in " << stamp << " is not the long time of the run, such as "
                         << Narrow(LongTime(from));
}

std::string Expand(std::string text, const package::Package& package)
{
    // defaultDir ends with "\", so "{DIR}readme.txt" becomes "C:\Kovrin Žluť A\readme.txt".
    ReplaceAll(text, "{DIR}", "C:\\" + package.settings.defaultDir);
    ReplaceAll(text, "{TITLE}", ProductTitle(package));
    ReplaceAll(text, "{WIN}", Narrow(WindowsFolder().wstring()) + "\\");
    return text;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

void ExpectNoTemporaryFiles()
{
    for (const char* name : {"install.dat", "data.cab.datt", "data.cab.dat", "Licencia.txt"})
        EXPECT_FALSE(Exists(UserTempFolder() / name)) << name << " is left in the temporary folder";
}

void InstallTest::SetUp()
{
    // Base set-up runs first, so this class's work sits on top of it.
    SetupTest::SetUp();
    std::error_code ignored;
    // Leftovers from earlier runs are removed, so ExpectNoTemporaryFiles judges only this run.
    fs::remove(UserTempFolder() / "Licencia.txt", ignored);
    fs::remove(UserTempFolder() / "data.cab.dat", ignored);
    // COM is needed by LoadShortcut. comReady_ lets TearDown call CoUninitialize only after a
    // successful initialisation, which includes S_FALSE.
    comReady_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

void InstallTest::TearDown()
{
    SetupTest::TearDown();
    // Setup is ended before removal, so no running process holds the installed files.
    EndIfRunning(run_);
    // Every package written in the test is removed, not only the last one.
    for (const auto& package : written_)
        RemoveInstalled(package);
    if (comReady_)
        CoUninitialize();
}

void InstallTest::Write(const package::Package& package, bool embedded)
{
    // Clears what an earlier run of the same package left before anything is written.
    RemoveInstalled(package);
    written_.push_back(package);
    // Later steps read package_, such as ReachDirectoryPage for the licence page and tests for
    // InstallFolder.
    package_ = package;
    if (embedded) {
        run_.WriteEmbedded(package);
    } else {
        // An install.dat shorter than a trailer would end setup at once.
        const size_t size = package::BuildDescription(package).size();
        run_.WriteExternal(package, std::max(size, package::kTrailerSize));
    }
}

void InstallTest::ReachDirectoryPage()
{
    run_.Start();
    // Each page is waited for and settled before its button is clicked.
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel3").has_value());
    gui::Settle(run_.Form());
    gui::Click(run_.Control(L"Button3"));
    // Only packages with a licence page show Panel7 between the welcome and folder pages.
    if (package_.settings.licencePage) {
        ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel7").has_value());
        gui::Settle(run_.Form());
        gui::Click(run_.Control(L"Button12"));
    }
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel4").has_value());
    gui::Settle(run_.Form());
}

void InstallTest::PressAccept()
{
    // The time is taken just before the click, so it is no later than any time setup reads after
    // the button; ExpectStamp uses it as the lower bound.
    GetLocalTime(&accepted_);
    gui::Click(run_.Control(L"Button5"));
}

InstallOutcome InstallTest::WaitForOutcome(std::chrono::milliseconds limit)
{
    InstallOutcome outcome;
    outcome.started = accepted_;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::optional<gui::MessageBoxInfo> box;
    // Polls in 100 ms slices until a box appears, the process exits, or the deadline passes.
    while (!box && run_.Process().Running() && std::chrono::steady_clock::now() < deadline)
        box = gui::WaitForMessageBox(run_.Process(), 100ms);
    if (box) {
        outcome.message = box->text;
        outcome.boxCaption = box->caption;
        // The form caption is read while the box is still open.
        outcome.formCaption = gui::Text(run_.Form());
        gui::AnswerMessageBox(*box);
        // Pumping lets setup react to the answer before later boxes are collected.
        gui::Pump(200ms);
        outcome.laterMessages = run_.WaitForSilentEnd(&outcome.ended);
    } else {
        // With no box, waits up to 1 s for an exit. ended stays false when setup still runs.
        outcome.ended = run_.Process().WaitForExit(1000ms).has_value();
    }
    GetLocalTime(&outcome.finished);
    return outcome;
}

InstallOutcome InstallTest::Install()
{
    ReachDirectoryPage();
    // A failed ASSERT only left ReachDirectoryPage, so the fatal failure is checked here and an
    // empty outcome returned.
    if (HasFatalFailure())
        return {};
    PressAccept();
    return WaitForOutcome();
}

}  // namespace kovrin::e2e
