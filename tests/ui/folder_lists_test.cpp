// The drive list and the folder list over real windows: opening folders,
// following a drive, and the process's current folder that goes with them.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "application.h"
#include "directory_list_box.h"
#include "drive_combo_box.h"
#include "form.h"
#include "test_files.h"
#include "unreadable_drive.h"
#include "wide_text.h"

namespace kovrin::ui {
namespace {

namespace fs = std::filesystem;

// The buffer starts zeroed, so if GetCurrentDirectoryW fails the result is an empty string, which
// none of the expected folders below matches.
std::wstring CurrentFolder()
{
    wchar_t folder[MAX_PATH + 1] = {};
    GetCurrentDirectoryW(MAX_PATH + 1, folder);
    return folder;
}

// The list's SetDirectory takes narrow text, so each test path goes through Narrow before it
// reaches the control.
std::string FolderText(const fs::path& path)
{
    return Narrow(path.wstring());
}

// The list's items as shown, and each one's indentation in characters.
struct ShownItem {
    // The row's text with its leading spaces removed.
    std::wstring name;
    // The number of leading spaces. The tests only compare these between rows to check nesting,
    // never against fixed values.
    size_t indent;
};

// Reads every row of a list box window by asking for each row's length with LB_GETTEXTLEN and then
// its text with LB_GETTEXT. For a row "    beta" it yields the name "beta" with an indent of 4.
std::vector<ShownItem> ShownItems(HWND list)
{
    std::vector<ShownItem> items;
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        std::wstring text(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0)), L'\0');
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        const size_t indent = text.find_first_not_of(L' ');
        items.push_back({text.substr(indent), indent});
    }
    return items;
}

// Linear search with an exact, case-sensitive match on the trimmed name. The first match wins, and
// -1 means no row has that name.
int IndexOfItem(HWND list, const std::wstring& name)
{
    const std::vector<ShownItem> items = ShownItems(list);
    for (size_t index = 0; index < items.size(); ++index)
        if (items[index].name == name) return static_cast<int>(index);
    return -1;
}

// Drains the queue without waiting, so messages that the simulated clicks and keys posted are
// handled before the checks that follow.
void PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class FolderListsTest : public testing::Test {
protected:
    // Runs once for the suite, before any window exists. It initializes COM and the common
    // controls that the combo box and list need.
    static void SetUpTestSuite() { Application.Initialize(); }

    void SetUp() override
    {
        // Saved before anything else, because opening a folder in the list also changes the
        // process-wide current folder.
        savedFolder_ = CurrentFolder();
        // The tree holds "beta" with one sub-folder "inner", "Alpha" with a capital letter to test
        // sorting that ignores case, and the file "gamma.txt", which must never show as a folder.
        fs::create_directories(scratch_.Path() / "beta" / "inner");
        fs::create_directories(scratch_.Path() / "Alpha");
        test::WriteBytes(scratch_.Path() / "gamma.txt", "not a folder");
        form_.SetBounds(0, 0, 400, 300);
        list_.SetBounds(8, 8, 273, 200);
        list_.SetItemHeight(16);
        drives_.SetBounds(8, 220, 273, 19);
        form_.Show();
    }

    // TearDown runs before the members are destroyed, so the process leaves the scratch folder
    // before scratch_ goes away.
    void TearDown() override { SetCurrentDirectoryW(savedFolder_.c_str()); }

    std::wstring savedFolder_;
    test::ScratchDir scratch_;
    // Members are built in declaration order, so form_ exists before the two controls that take
    // &form_ as their parent. They are destroyed in reverse order, so the controls go before the
    // form.
    TForm form_{"FormX"};
    TDirectoryListBox list_{&form_, "DirectoryListBox1"};
    TDriveComboBox drives_{&form_, "DriveComboBox1"};
};

TEST_F(FolderListsTest, ShowsThePathDownToTheOpenFolderThenItsSubFolders)
{
    list_.SetDirectory(FolderText(scratch_.Path()));
    EXPECT_EQ(Wide(list_.Directory()), scratch_.Path().wstring());
    EXPECT_EQ(CurrentFolder(), scratch_.Path().wstring());

    const std::vector<ShownItem> items = ShownItems(list_.Handle());
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[0].name, L"C:\\");
    // Exactly two sub-folders follow the open folder, so it is the third row from the end. For
    // example, the rows C:\, Temp, scratch, Alpha and beta give 5 rows and put the open folder at
    // index 2.
    const size_t open = items.size() - 3;
    EXPECT_EQ(list_.ItemIndex(), static_cast<int>(open));
    EXPECT_EQ(items[open].name, scratch_.Path().filename().wstring());
    // Sub-folders only, sorted without regard to case, one level deeper.
    EXPECT_EQ(items[open + 1].name, L"Alpha");
    EXPECT_EQ(items[open + 2].name, L"beta");
    EXPECT_GT(items[open + 1].indent, items[open].indent);
    // Every level from the drive root down to the open folder is indented further than the level
    // above it.
    for (size_t level = 1; level <= open; ++level) EXPECT_GT(items[level].indent, items[level - 1].indent);
}

TEST_F(FolderListsTest, OpeningAnItemMakesItTheCurrentFolderAndAClickOnlyHighlights)
{
    list_.SetDirectory(FolderText(scratch_.Path()));
    const int beta = IndexOfItem(list_.Handle(), L"beta");
    ASSERT_GE(beta, 0);

    RECT item;
    SendMessageW(list_.Handle(), LB_GETITEMRECT, static_cast<WPARAM>(beta), reinterpret_cast<LPARAM>(&item));
    // A point 4 pixels inside the item's top-left corner, in the list's client coordinates, which
    // is where mouse messages expect it.
    const LPARAM point = MAKELPARAM(item.left + 4, item.top + 4);
    SendMessageW(list_.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(list_.Handle(), WM_LBUTTONUP, 0, point);
    // A single click only moves the highlight, so the current folder must still be the scratch
    // folder.
    PumpMessages();
    EXPECT_EQ(list_.ItemIndex(), beta);
    EXPECT_EQ(CurrentFolder(), scratch_.Path().wstring());

    // The double-click message is sent straight to the window, and the list treats it as opening
    // the highlighted item.
    SendMessageW(list_.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    SendMessageW(list_.Handle(), WM_LBUTTONUP, 0, point);
    PumpMessages();
    EXPECT_EQ(CurrentFolder(), (scratch_.Path() / "beta").wstring());
    EXPECT_EQ(Wide(list_.Directory()), (scratch_.Path() / "beta").wstring());
    // "inner" is the only sub-folder of beta, so it is the last row once beta is open.
    EXPECT_EQ(ShownItems(list_.Handle()).back().name, L"inner");

    // Enter opens the highlighted item; the drive root keeps its backslash.
    list_.SetItemIndex(0);
    SendMessageW(list_.Handle(), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(CurrentFolder(), L"C:\\");
    EXPECT_EQ(list_.Directory(), "C:\\");
}

TEST_F(FolderListsTest, AFolderThatCannotBeEnteredChangesNothing)
{
    list_.SetDirectory(FolderText(scratch_.Path()));
    // Counted before the failing calls, to show afterwards that the list was neither rebuilt nor
    // cleared.
    const size_t shown = ShownItems(list_.Handle()).size();
    // The first path does not exist and the second names a file, and each of them must raise
    // EFolderError.
    EXPECT_THROW(list_.SetDirectory(FolderText(scratch_.Path() / "missing")), EFolderError);
    EXPECT_THROW(list_.SetDirectory(FolderText(scratch_.Path() / "gamma.txt")), EFolderError);
    EXPECT_EQ(Wide(list_.Directory()), scratch_.Path().wstring());
    EXPECT_EQ(CurrentFolder(), scratch_.Path().wstring());
    EXPECT_EQ(ShownItems(list_.Handle()).size(), shown);
}

TEST_F(FolderListsTest, TheFolderListFollowsTheChosenDrive)
{
    int changes = 0;
    // The handler copies the combo box's drive into the list, which is how the list follows the
    // chosen drive.
    drives_.OnChange = [&](TControl* sender) {
        EXPECT_EQ(sender, &drives_);
        ++changes;
        list_.SetDrive(drives_.Drive());
    };
    list_.SetDirectory(FolderText(scratch_.Path()));
    // Selecting C first makes it the shown drive, and the counter is then reset so only later
    // changes count.
    drives_.SetDrive('C');
    changes = 0;
    // The lowercase letter is stored as 'C', and because that is already the shown drive, no
    // OnChange fires.
    drives_.SetDrive('c');
    EXPECT_EQ(drives_.Drive(), 'C');
    EXPECT_EQ(changes, 0) << "the drive it shows already";

    // Wine maps the Unix root as Z:, the last drive in the list.
    SendMessageW(drives_.Handle(), WM_KEYDOWN, VK_END, 0);
    PumpMessages();
    EXPECT_EQ(drives_.Drive(), 'Z');
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list_.Drive(), 'Z');
    EXPECT_EQ(CurrentFolder().substr(0, 3), L"Z:\\");
    EXPECT_EQ(Wide(list_.Directory()), CurrentFolder());

    // Back on C the list opens the folder last open there.
    drives_.SetDrive('C');
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(CurrentFolder(), scratch_.Path().wstring());
    EXPECT_EQ(Wide(list_.Directory()), scratch_.Path().wstring());

    // '!' is not a drive letter, so the call is ignored: the drive stays C and no OnChange fires.
    drives_.SetDrive('!');
    EXPECT_EQ(drives_.Drive(), 'C');
    EXPECT_EQ(changes, 2);
}

TEST_F(FolderListsTest, ADriveWhoseLastFolderHasGoneOpensItsRoot)
{
    const fs::path gone = scratch_.Path() / "beta" / "inner";
    list_.SetDirectory(FolderText(gone));
    // Switching to Z moves the process's current folder off "inner", so the folder can then be
    // removed. fs::remove succeeds because "inner" is empty.
    list_.SetDrive('Z');
    fs::remove(gone);
    list_.SetDrive('C');
    EXPECT_EQ(list_.Directory(), "C:\\");
    EXPECT_EQ(CurrentFolder(), L"C:\\");
}

using test::UnreadableDrive;

TEST_F(FolderListsTest, ADriveThatCannotBeReadRaisesAndChangesNothing)
{
    // Maps UnreadableDrive::kLetter to a folder that does not exist, so the drive is listed but
    // cannot be entered.
    UnreadableDrive drive(scratch_.Path() / "missing");
    ASSERT_TRUE(drive.Defined());
    // A second combo box, so that the fixture's drives_ and its OnChange stay out of this test.
    TDriveComboBox drives(&form_, "DriveComboBox2");
    int changes = 0;
    drives.OnChange = [&](TControl*) { ++changes; };
    drives.SetDrive(UnreadableDrive::kLetter);
    EXPECT_EQ(drives.Drive(), UnreadableDrive::kLetter) << "listed like any other drive";
    EXPECT_EQ(changes, 1);

    list_.SetDirectory(FolderText(scratch_.Path()));
    // The list refuses the drive and keeps its folder and the process's current folder, even
    // though the combo box accepted it.
    EXPECT_THROW(list_.SetDrive(UnreadableDrive::kLetter), EFolderError);
    EXPECT_EQ(Wide(list_.Directory()), scratch_.Path().wstring());
    EXPECT_EQ(CurrentFolder(), scratch_.Path().wstring());
}

}  // namespace
}  // namespace kovrin::ui
