// One whole installation into the proposed folder through setup's real
// windows: files in all three kinds of place, shortcuts, the record.
#include <filesystem>
#include <ostream>
#include <random>

#include "install_session.h"
#include "wide_text.h"

namespace kovrin::e2e {
namespace {
namespace fs = std::filesystem;

// One run's choices: the package kind, and whether the licence page is shown.
struct FullCase {
    const char* name;
    bool embedded;
    bool licencePage;
};

void PrintTo(const FullCase& c, std::ostream* out) { *out << c.name; }

// Two full copy chunks and one byte more.
std::string ProgramBytes()
{
    // A fixed seed gives the same bytes on every run. The loop stops at 2*32720+1 = 65441 bytes,
    // with "MZ" included.
    std::mt19937 random(20261215);
    std::string bytes = "MZ";
    while (bytes.size() < 2 * 32720 + 1)
        bytes += char(random() & 0xFF);
    return bytes;
}

package::Package FullPackage(const FullCase& c)
{
    package::Package package = OwnPackage(std::string("Full ") + c.name);
    package.licence = "Licence of the full installation\r\n";
    package.entries = {
        {"tagpad.exe", ProgramBytes(), package::EntryKind::Program},
        {"uninstaller.exe", "MZ uninstaller", package::EntryKind::Program},
        {Narrow(L"a\\b\\čtení.txt"), Narrow(L"Žluťoučký kůň\r\n"), package::EntryKind::Program},
        {"kovrin-full.ini", "[Kovrin]\r\nFull=1\r\n", package::EntryKind::WindowsFolder},
        {"kovrinfull.dll", "MZ library", package::EntryKind::SystemFolder},
    };
    package::PackageSettings& s = package.settings;
    s.licencePage = c.licencePage;
    // The number in each shortcut is the index of the entry it points to. Both Start menu links go
    // to entry 0, tagpad.exe, and the desktop link goes to entry 2.
    s.startMenu = {{0, "Tagpad"}, {0, Narrow(L"Tagpad úpravy")}};
    s.desktop = {{2, Narrow(L"Kovrin full čtení")}};
    s.uninstallerShortcut = true;
    // One absolute path and one bare name; the run is later checked with ExpectNoTemporaryFiles.
    s.tempFiles = {"C:\\Temp\\kovrin-full.tmp", Narrow(L"ďábel.tmp")};
    return package;
}

class FullInstallationTest : public InstallTest, public ::testing::WithParamInterface<FullCase> {};

TEST_P(FullInstallationTest, PutsEveryFileShortcutAndTheRecordInPlace)
{
    Write(FullPackage(GetParam()), GetParam().embedded);
    const InstallOutcome outcome = Install();
    // Install can fail fatally inside itself, so the test must return on its own.
    if (HasFatalFailure()) return;
    EXPECT_EQ(outcome.message, L"Setup completed successfully");
    EXPECT_EQ(outcome.boxCaption, L"Kovrin Setup");
    EXPECT_EQ(outcome.laterMessages, L"");
    EXPECT_TRUE(outcome.ended);

    // Each entry, whatever its kind of place, must be found where it was installed and hold
    // exactly the packaged bytes.
    for (size_t n = 0; n < package_.entries.size(); ++n) {
        const fs::path installed = InstalledPath(package_, n);
        ASSERT_TRUE(Exists(installed)) << installed;
        EXPECT_TRUE(test::ReadBytes(installed) == package_.entries[n].bytes) << installed;
    }

    const fs::path group = GroupFolder(package_);
    ExpectShortcutTo(group / L"Tagpad.lnk", InstalledPath(package_, 0));
    ExpectShortcutTo(group / L"Tagpad úpravy.lnk", InstalledPath(package_, 0));
    ExpectShortcutTo(DesktopLink(Narrow(L"Kovrin full čtení")), InstalledPath(package_, 2));
    // uninstallerShortcut adds a link in the program group to entry 1, uninstaller.exe.
    ExpectShortcutTo(group / L"uninstaller.lnk", InstalledPath(package_, 1));

    const fs::path record = InstallFolder(package_) / L"uninstall.log";
    ASSERT_TRUE(Exists(record));
    std::string stamp;
    // The record's time stamp varies from run to run, so it is taken out first. The rest is
    // compared with the expected log after Expand fills in this package's values. The stamp itself
    // must fall between the start and end of the install and must match the form's caption.
    EXPECT_EQ(RecordWithoutStamp(test::ReadBytes(record), &stamp),
              Expand(test::ReadBytes(test::DataFile("setup/install/full.expected.log")), package_));
    ExpectStamp(stamp, outcome.started, outcome.finished);
    EXPECT_EQ(outcome.formCaption, Wide(stamp));

    ExpectNoTemporaryFiles();
    // An external package's own files stay in the start folder after installing.
    if (!GetParam().embedded) {
        EXPECT_TRUE(Exists(run_.Folder() / "install.dat"));
        EXPECT_TRUE(Exists(run_.Folder() / "data.cab"));
    }
}

// Two runs cover both package kinds and both licence settings; the embedded run is the one with
// the licence page.
INSTANTIATE_TEST_SUITE_P(Kinds, FullInstallationTest,
                         ::testing::Values(FullCase{"EmbeddedWithLicence", true, true},
                                           FullCase{"External", false, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace kovrin::e2e
