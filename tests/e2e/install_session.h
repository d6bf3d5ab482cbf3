// What the installation tests share: a package of the test's own, the clicks
// that install it into the proposed folder, where its files and shortcuts
// must land, and the removal of everything it put on the C: drive.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "setup_session.h"

namespace kovrin::e2e {

// The user's shell folders as the registry value "Programs" or "Desktop" gives them.
std::filesystem::path ShellFolder(const wchar_t* valueName);
std::filesystem::path WindowsFolder();
// Under Wine the system folder is "system32": there is no "system".
std::filesystem::path SystemFolder();

// A package whose title and default folder carry name, so that no two tests
// share an install folder, a Start-menu group or a desktop shortcut. The
// title is longer than 30 characters; the default folder has one level.
package::Package OwnPackage(const std::string& name);

// "C:\" + DefDir.
std::filesystem::path InstallFolder(const package::Package& package);
// The product title cut to 30 characters (Windows-1250).
std::string ProductTitle(const package::Package& package);
std::filesystem::path GroupFolder(const package::Package& package);
std::filesystem::path DesktopLink(const std::string& linkName);
// Where entry n lands: below the install folder, or in the Windows or system folder.
std::filesystem::path InstalledPath(const package::Package& package, size_t n);

// Removes what installing the package may have left: the install folder
// (from its first level), entries placed beside it through "..", Windows and
// system-folder entries, the group folder and the desktop shortcuts.
void RemoveInstalled(const package::Package& package);

struct ShortcutFile {
    std::wstring target;  // the file the shell opens
    std::wstring workingFolder;
};
// A .lnk as the shell link object reads it; nullopt when it cannot be loaded.
// Needs COM on the calling thread.
std::optional<ShortcutFile> LoadShortcut(const std::filesystem::path& link);
// The shortcut opens the installed file in its own folder.
void ExpectShortcutTo(const std::filesystem::path& link, const std::filesystem::path& installed);

// uninstall.log with its ProgramDate value replaced by "{STAMP}"; the value
// itself goes to *stamp.
std::string RecordWithoutStamp(const std::string& record, std::string* stamp);
// The stamp reads "<CREATED " date " " time "  width Kovrin v 1.3>" with
// today's short date and a long time between from and to.
void ExpectStamp(const std::string& stamp, const SYSTEMTIME& from, const SYSTEMTIME& to);
// Replaces every "{DIR}" (install folder with its "\"), "{TITLE}" (product
// title cut to 30) and "{WIN}" (Windows folder with its "\").
std::string Expand(std::string text, const package::Package& package);
// Lines joined with CR LF, each line ending with one.
std::string Lines(const std::vector<std::string>& lines);

// None of setup's own temporary files is left in the temporary folder.
void ExpectNoTemporaryFiles();

// What a run showed from the accept button on.
struct InstallOutcome {
    std::wstring message;      // the first message box's text; empty when none came
    std::wstring boxCaption;
    std::wstring formCaption;  // read while that box was open
    std::wstring laterMessages;  // the texts of boxes after it, each followed by "\n"
    bool ended = false;
    SYSTEMTIME started{};  // local time when the accept button was pressed
    SYSTEMTIME finished{};
};

class InstallTest : public SetupTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the package for the run, after removing what an earlier run
    // of it left; TearDown removes what this run installs.
    void Write(const package::Package& package, bool embedded);
    // Starts setup and goes through the welcome page, the licence page when
    // the package has one, to the proposed-folder page.
    void ReachDirectoryPage();
    // Then presses "I agree with placement".
    void PressAccept();
    // Every message box until setup ends, each answered.
    InstallOutcome WaitForOutcome(std::chrono::milliseconds limit = std::chrono::seconds(30));
    // ReachDirectoryPage, PressAccept and WaitForOutcome.
    InstallOutcome Install();

    package::Package package_;
    SYSTEMTIME accepted_{};

private:
    std::vector<package::Package> written_;
    bool comReady_ = false;
};

}  // namespace kovrin::e2e
