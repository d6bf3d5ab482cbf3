// A folder list: the path from a drive's root down to its open folder, then
// that folder's sub-folders. The open folder is always the process's current
// folder.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "control.h"

namespace kovrin::ui {

// A folder that cannot be entered.
class EFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TDirectoryListBox : public TControl {
public:
    // Opens the process's current folder.
    TDirectoryListBox(TControl* parent, std::string name);

    // The open folder, without a trailing backslash except a drive root ("C:\").
    std::string Directory() const;
    // Enters path and opens it. Raises EFolderError, changing nothing, when
    // the folder cannot be entered.
    void SetDirectory(const std::string& path);
    // Upper-case letter of the open folder's drive.
    char Drive() const;
    // Another drive opens that drive's current folder; the shown drive does nothing.
    void SetDrive(char drive);

    void SetItemHeight(int height);
    // Highlights an item (0 is the drive root) without opening it; -1 when none is.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // Lists the open folder's sub-folders anew.
    void Update();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Open(const std::wstring& path);
    void OpenHighlighted();
    void AddItem(const std::wstring& text, int level, std::wstring path);

    std::wstring directory_;
    std::vector<std::wstring> itemPaths_;
};

}  // namespace kovrin::ui
