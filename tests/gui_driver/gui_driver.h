// Drives a program's real windows from a test in the same Wine session:
// start it, find its controls by their designer names, read and click them,
// answer its message boxes and wait for it to end.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kovrin::gui {

using Milliseconds = std::chrono::milliseconds;
constexpr Milliseconds kDefaultWait{10000};

// A running program; the destructor ends it when it is still running.
class Process {
public:
    Process(const std::filesystem::path& program, const std::filesystem::path& currentFolder);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    DWORD Id() const { return id_; }
    bool Running() const;
    // The exit code, or nullopt when the program still runs after the limit.
    std::optional<DWORD> WaitForExit(Milliseconds limit = kDefaultWait) const;

private:
    HANDLE handle_ = nullptr;
    DWORD id_ = 0;
};

// Lets the test's own messages run for a while.
void Pump(Milliseconds duration);

// The program's visible top-level window whose designer name is formName.
std::optional<HWND> WaitForForm(const Process& process, const std::wstring& formName = L"Form1",
                                Milliseconds limit = kDefaultWait);

std::wstring DesignName(HWND window);
// The control under root (any depth) with that designer name.
std::optional<HWND> FindControl(HWND root, const std::wstring& designName);
// As FindControl, but a missing control fails with std::runtime_error.
HWND Control(HWND root, const std::wstring& designName);
// Polls until the control exists and is visible; nullopt after the limit.
std::optional<HWND> WaitForVisible(HWND root, const std::wstring& designName,
                                   Milliseconds limit = kDefaultWait);

std::wstring Text(HWND window);
std::wstring ClassName(HWND window);
bool Visible(HWND window);
bool Enabled(HWND window);
// The window's rectangle in its parent's client coordinates.
RECT PlaceInParent(HWND window);
SIZE OuterSize(HWND window);
std::wstring Property(HWND window, const wchar_t* name);

// A button gets a posted BM_CLICK, anything else a posted left click in its middle.
void Click(HWND control);
// A real left click in the control's middle through the system's mouse input,
// so that the system decides which window gets it (a disabled one passes it on).
void MouseClick(HWND control);
std::vector<std::wstring> ListItems(HWND listBox);
// Selects the item and tells the list's parent, as a user's click would.
void SelectListItem(HWND listBox, int index);
void SendKey(HWND control, WPARAM virtualKey);
void SendChar(HWND control, wchar_t character);
// Waits until the program has handled what was posted to it so far and the
// handler it started has had a moment to run.
void Settle(HWND window);

struct MessageBoxInfo {
    HWND window = nullptr;
    std::wstring caption;
    std::wstring text;
};

// The program's open message box (a #32770 dialog), if any.
std::optional<MessageBoxInfo> FindMessageBox(const Process& process);
std::optional<MessageBoxInfo> WaitForMessageBox(const Process& process,
                                                Milliseconds limit = kDefaultWait);
void AnswerMessageBox(const MessageBoxInfo& box, int buttonId = IDOK);

// The whole screen as a 24-bit BMP; false when it could not be taken.
bool SaveScreenshot(const std::filesystem::path& file);

}  // namespace kovrin::gui
