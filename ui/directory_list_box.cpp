// Folder lists over a plain list box; the folder tree is drawn by indentation.
#include "directory_list_box.h"

#include <algorithm>
#include <cwctype>
#include <map>

#include "wide_text.h"

namespace kovrin::ui {

namespace {

// Spaces per tree level: an item at level 2 starts with 6 spaces.
constexpr size_t kIndentPerLevel = 3;

std::wstring CurrentFolder()
{
    // With no buffer, the call returns the size needed, terminator included.
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, folder.data());
    // The second call returns the length without the terminator, for example 7 for "C:\Work" in a
    // buffer of 8; failure, or a folder that grew in between, gives an empty string.
    folder.resize(length < size ? length : 0);
    return folder;
}

// "C:\" for a drive path, "\\server\share\" for a network path.
std::wstring RootOf(const std::wstring& path)
{
    // "C:\Work" gives "C:\".
    if (path.size() >= 2 && path[1] == L':') return path.substr(0, 2) + L"\\";
    if (path.rfind(L"\\\\", 0) == 0) {
        const size_t server = path.find(L'\\', 2);
        const size_t share = server == std::wstring::npos ? server : path.find(L'\\', server + 1);
        // "\\srv\share\dir" finds the server's backslash at 5 and the share's at 11, giving
        // "\\srv\share\"; with no backslash after the share, the whole path gets one added.
        return (share == std::wstring::npos ? path : path.substr(0, share)) + L"\\";
    }
    return path;
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name)
{
    // Adds no second backslash: "C:\" and "Work" give "C:\Work".
    if (!folder.empty() && folder.back() == L'\\') return folder + name;
    return folder + L"\\" + name;
}

// Visible sub-folders, in the order a user reads them.
std::vector<std::wstring> SubFolders(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    // Limiting the search to folders is only a hint, so the loop below still checks the folder
    // attribute itself.
    HANDLE search = FindFirstFileExW(JoinPath(folder, L"*").c_str(), FindExInfoBasic, &found,
                                     FindExSearchLimitToDirectories, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return names;
    constexpr DWORD kUnlisted = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    do {
        const std::wstring name = found.cFileName;
        // Plain files, hidden folders and system folders are left out, as are the "." and ".."
        // entries.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || (found.dwFileAttributes & kUnlisted)) continue;
        if (name == L"." || name == L"..") continue;
        names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // Sorted without regard to case.
    std::sort(names.begin(), names.end(),
              [](const std::wstring& a, const std::wstring& b) { return lstrcmpiW(a.c_str(), b.c_str()) < 0; });
    return names;
}

// The folder last open on each drive, shared by every list of the process as
// the command line's per-drive folders are, so that coming back to a drive
// opens the folder last open there. Kept here rather than in the "=X:"
// environment variables, whose upkeep under Wine corrupted the heap.
std::map<wchar_t, std::wstring>& LastFolderOnDrive()
{
    static std::map<wchar_t, std::wstring> folders;
    return folders;
}

void RememberOpenFolder(const std::wstring& folder)
{
    // Only drive-letter paths are kept, under the upper-case letter; network paths are not
    // remembered.
    if (folder.size() >= 2 && folder[1] == L':') LastFolderOnDrive()[std::towupper(folder[0])] = folder;
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(TControl* parent, std::string name) : TControl(parent, std::move(name))
{
    // LBS_NOTIFY makes double-clicks arrive as LBN_DBLCLK; the list is unsorted, so item indexes
    // match itemPaths_.
    CreateSystemWindow(L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                       WS_EX_CLIENTEDGE);
    // The starting folder is shown but not remembered for its drive until a folder is opened.
    directory_ = CurrentFolder();
    Update();
}

std::string TDirectoryListBox::Directory() const
{
    return Narrow(directory_);
}

void TDirectoryListBox::SetDirectory(const std::string& path)
{
    Open(Wide(path));
}

char TDirectoryListBox::Drive() const
{
    // A network path has no drive letter and gives '\0'.
    if (directory_.size() < 2 || directory_[1] != L':') return '\0';
    return static_cast<char>(std::towupper(directory_[0]));
}

void TDirectoryListBox::SetDrive(char drive)
{
    const auto letter = static_cast<wchar_t>(std::towupper(static_cast<wchar_t>(drive)));
    // Choosing the shown drive again changes nothing.
    if (letter == static_cast<wchar_t>(Drive())) return;
    const std::wstring root{letter, L':', L'\\'};
    const auto last = LastFolderOnDrive().find(letter);
    // A remembered folder that is just the root is opened directly below.
    if (last != LastFolderOnDrive().end() && last->second != root) {
        try {
            Open(last->second);
            return;
        } catch (const EFolderError&) {
            // The folder last open on that drive has gone since; its root remains.
        }
    }
    // An error entering the root propagates as EFolderError.
    Open(root);
}

void TDirectoryListBox::SetItemHeight(int height)
{
    SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, MAKELPARAM(height, 0));
}

int TDirectoryListBox::ItemIndex() const
{
    // LB_GETCURSEL gives -1 when nothing is highlighted.
    return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0));
}

void TDirectoryListBox::SetItemIndex(int index)
{
    SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void TDirectoryListBox::Open(const std::wstring& path)
{
    // The current folder changes first, so on failure directory_ and the list stay as they were.
    if (!SetCurrentDirectoryW(path.c_str()))
        throw EFolderError("Cannot open the folder '" + Narrow(path) + "'");
    // Read back from the system, so directory_ holds the full folder even when path was relative.
    directory_ = CurrentFolder();
    RememberOpenFolder(directory_);
    Update();
}

void TDirectoryListBox::OpenHighlighted()
{
    const int index = ItemIndex();
    // -1 or an index beyond the paths opens nothing.
    if (index < 0 || static_cast<size_t>(index) >= itemPaths_.size()) return;
    Open(itemPaths_[static_cast<size_t>(index)]);
}

void TDirectoryListBox::AddItem(const std::wstring& text, int level, std::wstring path)
{
    // The text shown is indented; the full path is stored at the same index in itemPaths_.
    const std::wstring shown = std::wstring(static_cast<size_t>(level) * kIndentPerLevel, L' ') + text;
    SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    itemPaths_.push_back(std::move(path));
}

void TDirectoryListBox::Update()
{
    // Redrawing is off while the list is rebuilt and is restored, with one repaint, at the end.
    SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
    itemPaths_.clear();

    const std::wstring root = RootOf(directory_);
    AddItem(root, 0, root);
    int level = 0;
    std::wstring path = root;
    size_t start = root.size();
    // "C:\Work\Src" gives "C:\" at level 0, "Work" at 1 and "Src" at 2, each with its full path.
    while (start < directory_.size()) {
        size_t end = directory_.find(L'\\', start);
        if (end == std::wstring::npos) end = directory_.size();
        const std::wstring part = directory_.substr(start, end - start);
        // Empty parts, as from a trailing backslash, add no item.
        if (!part.empty()) {
            path = JoinPath(path, part);
            AddItem(part, ++level, path);
        }
        start = end + 1;
    }
    // The open folder is the last item added so far; for a network root that is item 0.
    const int openIndex = static_cast<int>(itemPaths_.size()) - 1;
    // Sub-folders sit one level below the open folder.
    for (const std::wstring& name : SubFolders(directory_)) AddItem(name, level + 1, JoinPath(directory_, name));

    SetItemIndex(openIndex);
    SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(Handle(), nullptr, TRUE);
}

LRESULT TDirectoryListBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Enter opens the highlighted folder; an EFolderError passes up to Dispatch, which reports it.
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        OpenHighlighted();
        return 0;
    }
    // The character that Enter produces is consumed as well, so only the key-down acts on it.
    if (message == WM_CHAR && wParam == L'\r') return 0;
    return TControl::HandleMessage(message, wParam, lParam);
}

bool TDirectoryListBox::HandleNotification(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    // A double-click comes through the parent's routing, so an error from Open is reported by the
    // parent's Dispatch.
    if (message != WM_COMMAND || HIWORD(wParam) != LBN_DBLCLK) return false;
    OpenHighlighted();
    result = 0;
    return true;
}

}  // namespace kovrin::ui
