// Drive lists over a drop-down combo box whose items are "C:", "D:", ...
#include "drive_combo_box.h"

#include <cwctype>

namespace kovrin::ui {

namespace {

// Returns the upper-case drive letter of the current folder, or '\0' when the folder cannot be
// read or does not start with a drive letter.
char CurrentDrive()
{
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD length = GetCurrentDirectoryW(MAX_PATH + 1, folder);
    // GetCurrentDirectoryW returns 0 on failure and the needed size when the buffer is too small,
    // so anything over MAX_PATH means the folder was not copied. A path such as "\\server\share"
    // has no ':' at index 1 and also gives '\0'.
    if (length < 2 || length > MAX_PATH || folder[1] != L':') return '\0';
    return static_cast<char>(std::towupper(folder[0]));
}

}  // namespace

TDriveComboBox::TDriveComboBox(TControl* parent, std::string name) : TControl(parent, std::move(name))
{
    CreateSystemWindow(L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0);
    const DWORD drives = GetLogicalDrives();
    // Bit 0 is A and bit 25 is Z. For example, drives = 0b1100 lists "C:" then "D:"; the style has
    // no CBS_SORT, so items stay in letter order.
    for (int bit = 0; bit < 26; ++bit) {
        if (!(drives & (1u << bit))) continue;
        const wchar_t item[] = {static_cast<wchar_t>(L'A' + bit), L':', L'\0'};
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    drive_ = CurrentDrive();
    // When the current drive is '\0' or not listed, IndexOf gives -1 and CB_SETCURSEL with -1
    // leaves nothing selected.
    SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(IndexOf(drive_)), 0);
}

void TDriveComboBox::SetDrive(char drive)
{
    // The letter is upper-cased so 'd' matches "D:"; the unsigned char cast keeps negative chars
    // out of towupper.
    const auto letter = static_cast<char>(std::towupper(static_cast<unsigned char>(drive)));
    const int index = IndexOf(letter);
    if (index < 0) return;
    SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL sent by the program raises no CBN_SELCHANGE, so Choose is called here to update
    // drive_ and OnChange.
    Choose(letter);
}

bool TDriveComboBox::HandleNotification(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (message != WM_COMMAND || HIWORD(wParam) != CBN_SELCHANGE) return false;
    const auto index = static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL gives -1 when nothing is selected, and that case is ignored.
    if (index >= 0) Choose(LetterAt(index));
    result = 0;
    return true;
}

int TDriveComboBox::IndexOf(char drive) const
{
    const int count = static_cast<int>(SendMessageW(Handle(), CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index)
        if (LetterAt(index) == drive) return index;
    return -1;
}

char TDriveComboBox::LetterAt(int index) const
{
    wchar_t item[8] = {};
    // An item of 8 or more characters would overflow the buffer, so it gives '\0'. A bad index
    // gives CB_ERR (-1), passes this test, leaves item zeroed and also yields '\0'.
    if (SendMessageW(Handle(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0) >= 8) return '\0';
    SendMessageW(Handle(), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item));
    return static_cast<char>(item[0]);
}

void TDriveComboBox::Choose(char drive)
{
    // Choosing the drive already held raises no OnChange.
    if (drive == drive_) return;
    drive_ = drive;
    if (OnChange) OnChange(this);
}

}  // namespace kovrin::ui
