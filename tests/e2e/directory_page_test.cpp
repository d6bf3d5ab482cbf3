// setup's proposed-folder page through its real windows: where it stands,
// the folder it proposes, and the folder lists pointed at drive C.
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "setup_session.h"
#include "wide_text.h"

namespace kovrin::e2e {
namespace {
namespace fs = std::filesystem;

struct DirectoryPageCase {
    const char* name;
    bool embedded;
    bool licencePage;
    const char* defaultDir;  // Windows-1250
};

void PrintTo(const DirectoryPageCase& c, std::ostream* out)
{
    *out << c.name;
}

std::wstring Trimmed(const std::wstring& text)
{
    const size_t start = text.find_first_not_of(L' ');
    return start == std::wstring::npos ? std::wstring() : text.substr(start);
}

// Starts the package and goes through the welcome page, and the licence
// page when it has one, to the proposed-folder page.
void ReachDirectoryPage(SetupRun& run, const DirectoryPageCase& c)
{
    package::Package package = SamplePackage("0", "0", "1");
    package.settings.defaultDir = c.defaultDir;
    package.settings.licencePage = c.licencePage;
    if (c.embedded) {
        run.WriteEmbedded(package);
        // Started on another drive, so that pointing the lists at C shows.
        run.Start(fs::current_path());
    } else {
        // An external package finds its data file in the folder it starts in;
        // an install.dat shorter than a trailer would end setup at once.
        const size_t descriptionSize = package::BuildDescription(package).size();
        run.WriteExternal(package, std::max(descriptionSize, package::kTrailerSize));
        run.Start();
    }
    ASSERT_TRUE(gui::WaitForVisible(run.Form(), L"Panel3").has_value());
    gui::Settle(run.Form());
    gui::Click(run.Control(L"Button3"));
    if (c.licencePage) {
        ASSERT_TRUE(gui::WaitForVisible(run.Form(), L"Panel7").has_value());
        gui::Settle(run.Form());
        gui::Click(run.Control(L"Button12"));
    }
    ASSERT_TRUE(gui::WaitForVisible(run.Form(), L"Panel4").has_value());
    gui::Settle(run.Form());
}

class DirectoryPageTest : public SetupTest, public ::testing::WithParamInterface<DirectoryPageCase> {};

TEST_P(DirectoryPageTest, ProposesTheDefaultFolderOnDriveC)
{
    const auto& c = GetParam();
    ReachDirectoryPage(run_, c);
    if (HasFatalFailure()) return;
    for (const wchar_t* hidden : {L"Panel3", L"Panel7", L"Panel9", L"Panel1", L"Panel5", L"Panel8"})
        EXPECT_FALSE(run_.Visible(hidden)) << hidden;
    EXPECT_EQ(run_.Text(L"Label9"), L"C:\\" + Wide(c.defaultDir));

    const SIZE outer = gui::OuterSize(run_.Form());
    const RECT page = gui::PlaceInParent(run_.Control(L"Panel4"));
    EXPECT_EQ(page.left, outer.cx / 2 - 216);
    EXPECT_EQ(page.top, outer.cy / 2 - 60);

    EXPECT_EQ(run_.Text(L"DriveComboBox1"), L"C:");
    const std::vector<std::wstring> folders = gui::ListItems(run_.Control(L"DirectoryListBox1"));
    ASSERT_FALSE(folders.empty());
    EXPECT_EQ(Trimmed(folders.front()), L"C:\\");
    EXPECT_FALSE(gui::FindMessageBox(run_.Process()).has_value());
    EXPECT_TRUE(run_.Process().Running());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, DirectoryPageTest,
    ::testing::Values(DirectoryPageCase{"EmbeddedAfterWelcome", true, false, "Pemvik\\"},
                      DirectoryPageCase{"ExternalAfterWelcome", false, false, "Pemvik\\"},
                      DirectoryPageCase{"EmbeddedAfterLicence", true, true, "Programy\\Pemvik\\"},
                      DirectoryPageCase{"ExternalAfterLicence", false, true, "\x8E" "elezn\xE1 skladba\\"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

using EmptyDefaultDirTest = SetupTest;

// Without a default folder the installation goes into the listed folder, so
// the page proposes that one: the start folder, or C's root when setup
// started on another drive.
TEST_F(EmptyDefaultDirTest, ProposesTheListedFolder)
{
    ReachDirectoryPage(run_, {"External", false, false, ""});
    if (HasFatalFailure()) return;
    EXPECT_EQ(run_.Text(L"Label9"), run_.Folder().wstring());
}

TEST_F(EmptyDefaultDirTest, ProposesDriveCsRootWhenStartedElsewhere)
{
    ReachDirectoryPage(run_, {"Embedded", true, false, ""});
    if (HasFatalFailure()) return;
    EXPECT_EQ(run_.Text(L"Label9"), L"C:\\");
}

}  // namespace
}  // namespace kovrin::e2e
