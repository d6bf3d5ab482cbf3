// setup's drive list through its real windows: the folder list follows the
// chosen drive, and a drive that cannot be read leads back to drive C.
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "setup_session.h"
#include "unreadable_drive.h"

namespace kovrin::e2e {
namespace {
namespace fs = std::filesystem;

// Drops the leading spaces that the folder list's items may start with. An item made only of
// spaces gives an empty string.
std::wstring Trimmed(const std::wstring& text)
{
    const size_t start = text.find_first_not_of(L' ');
    return start == std::wstring::npos ? std::wstring() : text.substr(start);
}

using test::UnreadableDrive;

// Chooses a drive as a user's pick in the drop-down list tells its parent.
void ChooseDrive(HWND driveList, const std::wstring& drive)
{
    // Index -1 searches the whole list. CB_SETCURSEL does not notify the parent by itself, so the
    // CBN_SELCHANGE that a user's pick would send is posted by hand, using the list's own control
    // ID.
    const auto index = SendMessageW(driveList, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(drive.c_str()));
    ASSERT_NE(index, CB_ERR) << "no drive " << std::string(drive.begin(), drive.end());
    SendMessageW(driveList, CB_SETCURSEL, WPARAM(index), 0);
    const auto id = WORD(GetDlgCtrlID(driveList));
    PostMessageW(GetParent(driveList), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(driveList));
}

class DriveListTest : public SetupTest {
protected:
    // Up to the proposed-folder page, which points both lists at drive C.
    void ReachDirectoryPage()
    {
        // setup starts from the current folder, and the checks below expect the drive list to show
        // C once the page is reached.
        run_.WriteEmbedded(SamplePackage("0", "0", "1"));
        run_.Start(fs::current_path());
        ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel3").has_value());
        gui::Settle(run_.Form());
        gui::Click(run_.Control(L"Button3"));
        ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel4").has_value());
        gui::Settle(run_.Form());
        ASSERT_EQ(run_.Text(L"DriveComboBox1"), L"C:");
    }

    std::wstring FirstFolderItem()
    {
        const std::vector<std::wstring> items = gui::ListItems(run_.Control(L"DirectoryListBox1"));
        return items.empty() ? std::wstring() : Trimmed(items.front());
    }
};

TEST_F(DriveListTest, TheFolderListFollowsTheChosenDrive)
{
    ReachDirectoryPage();
    // A failed ASSERT inside the helper only returns from the helper, so the test has to stop here
    // itself.
    if (HasFatalFailure()) return;
    ChooseDrive(run_.Control(L"DriveComboBox1"), L"Z:");
    gui::Settle(run_.Form());
    EXPECT_EQ(run_.Text(L"DriveComboBox1"), L"Z:");
    EXPECT_EQ(FirstFolderItem(), L"Z:\\");
    EXPECT_EQ(SendMessageW(run_.Control(L"DirectoryListBox1"), LB_GETCURSEL, 0, 0), 0)
        << "the drive's current folder is its root here";
}

TEST_F(DriveListTest, ADriveThatCannotBeReadLeadsBackToDriveCWithoutAMessage)
{
    UnreadableDrive drive("C:\\kovrin-no-such-folder");
    // The rest of the test means nothing unless the unreadable drive could be set up.
    ASSERT_TRUE(drive.Defined());
    ReachDirectoryPage();
    if (HasFatalFailure()) return;
    ChooseDrive(run_.Control(L"DriveComboBox1"), L"Z:");
    gui::Settle(run_.Form());
    // Moving to Z first makes the fall-back to C a visible change, rather than the list staying
    // where it already was.
    ASSERT_EQ(FirstFolderItem(), L"Z:\\");

    ChooseDrive(run_.Control(L"DriveComboBox1"), UnreadableDrive::kDevice);
    gui::Settle(run_.Form());
    EXPECT_EQ(run_.Text(L"DriveComboBox1"), L"C:");
    EXPECT_EQ(FirstFolderItem(), L"C:\\");
    // The fall-back is silent: no message box appears, and setup keeps running.
    EXPECT_FALSE(gui::FindMessageBox(run_.Process()).has_value());
    EXPECT_TRUE(run_.Process().Running());
}

}  // namespace
}  // namespace kovrin::e2e
