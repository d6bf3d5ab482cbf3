// The GUI test driver over plain Win32 calls.
#include "gui_driver.h"

#include <fstream>
#include <stdexcept>
#include <thread>

namespace kovrin::gui {
namespace {

using Clock = std::chrono::steady_clock;
// Poll waits this long between tries.
constexpr Milliseconds kPoll{20};

// The program path is quoted so that a path containing spaces stays one argument.
std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// The result is clamped at zero, because a DWORD cannot hold a passed deadline. For example, -30
// ms becomes 0, which makes the wait return at once.
DWORD Remaining(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? DWORD(left) : 0;
}

// This drains every queued message of the calling thread without waiting for new ones.
void PumpOnce()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Calls find until it gives a value or the limit passes, pumping meanwhile.
template <typename Find>
auto Poll(Milliseconds limit, Find find) -> decltype(find())
{
    // find is always tried at least once, even with a zero limit. The first truthy result is
    // returned as it is.
    const auto deadline = Clock::now() + limit;
    for (;;) {
        if (auto found = find())
            return found;
        if (Clock::now() >= deadline)
            return std::nullopt;
        Pump(kPoll);
    }
}

// This is the state shared with the enumeration callbacks through LPARAM. MatchControl ignores
// processId.
struct WindowSearch {
    DWORD processId = 0;
    std::wstring name;
    HWND found = nullptr;
};

// Returning FALSE stops EnumWindows at the first visible top-level window of the process whose
// DesignName matches.
BOOL CALLBACK MatchForm(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) && DesignName(window) == search->name) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// EnumChildWindows visits all descendants, so nested controls are found too. Visibility is not
// checked here.
BOOL CALLBACK MatchControl(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<WindowSearch*>(param);
    if (DesignName(window) == search->name) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// "#32770" is the dialog window class, which message boxes use.
BOOL CALLBACK MatchMessageBox(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) && ClassName(window) == L"#32770") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// The clicks are posted, so the test does not wait while the target handles them. The point is in
// the control's client coordinates.
void PostClickAt(HWND control, LPARAM point)
{
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageW(control, WM_LBUTTONUP, 0, point);
}

}  // namespace

Process::Process(const std::filesystem::path& program, const std::filesystem::path& currentFolder)
{
    // CreateProcessW may write into the command-line buffer, so it gets a writable copy.
    std::wstring commandLine = Quoted(program.wstring());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(program.wstring().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, currentFolder.wstring().c_str(), &startup, &info))
        throw std::runtime_error("cannot start " + program.string());
    // The thread handle is not needed and is closed at once. Only the process handle and its id
    // are kept.
    CloseHandle(info.hThread);
    handle_ = info.hProcess;
    id_ = info.dwProcessId;
}

Process::~Process()
{
    // A process still running is terminated with code 1. The destructor then waits up to 5 seconds
    // before closing the handle.
    if (Running()) {
        TerminateProcess(handle_, 1);
        WaitForSingleObject(handle_, 5000);
    }
    CloseHandle(handle_);
}

bool Process::Running() const { return WaitForSingleObject(handle_, 0) == WAIT_TIMEOUT; }

std::optional<DWORD> Process::WaitForExit(Milliseconds limit) const
{
    const auto deadline = Clock::now() + limit;
    for (;;) {
        const DWORD result =
            MsgWaitForMultipleObjects(1, &handle_, FALSE, Remaining(deadline), QS_ALLINPUT);
        if (result == WAIT_OBJECT_0) {
            DWORD code = 0;
            GetExitCodeProcess(handle_, &code);
            return code;
        }
        if (result != WAIT_OBJECT_0 + 1 || Clock::now() >= deadline)
            return std::nullopt;
        PumpOnce();
    }
}

void Pump(Milliseconds duration)
{
    const auto deadline = Clock::now() + duration;
    // The do-while drains the queue at least once, even for a zero duration.
    do {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, Remaining(deadline), QS_ALLINPUT);
        PumpOnce();
    } while (Clock::now() < deadline);
}

std::optional<HWND> WaitForForm(const Process& process, const std::wstring& formName,
                                Milliseconds limit)
{
    return Poll(limit, [&]() -> std::optional<HWND> {
        WindowSearch search{process.Id(), formName};
        EnumWindows(MatchForm, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        return std::nullopt;
    });
}

std::wstring DesignName(HWND window) { return Property(window, L"DesignName"); }

std::wstring Property(HWND window, const wchar_t* name)
{
    // The property holds a global atom in its handle value, and the atom's name is the text. No
    // property gives an empty string.
    const auto atom = ATOM(reinterpret_cast<UINT_PTR>(GetPropW(window, name)));
    if (atom == 0)
        return {};
    wchar_t buffer[256];
    const UINT length = GlobalGetAtomNameW(atom, buffer, 256);
    return std::wstring(buffer, length);
}

std::optional<HWND> FindControl(HWND root, const std::wstring& designName)
{
    WindowSearch search{0, designName};
    EnumChildWindows(root, MatchControl, reinterpret_cast<LPARAM>(&search));
    if (search.found)
        return search.found;
    return std::nullopt;
}

HWND Control(HWND root, const std::wstring& designName)
{
    if (auto control = FindControl(root, designName))
        return *control;
    // The name is narrowed one wchar_t at a time for the exception message.
    throw std::runtime_error("no control " + std::string(designName.begin(), designName.end()));
}

std::optional<HWND> WaitForVisible(HWND root, const std::wstring& designName, Milliseconds limit)
{
    // The control may not exist yet, so it is searched for again on each try, and it counts only
    // once it is visible.
    return Poll(limit, [&]() -> std::optional<HWND> {
        auto control = FindControl(root, designName);
        if (control && IsWindowVisible(*control))
            return control;
        return std::nullopt;
    });
}

std::wstring Text(HWND window)
{
    DWORD_PTR length = 0;
    // SMTO_ABORTIFHUNG and 5 seconds keep a hung window from blocking the test. A failed call
    // gives an empty string.
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return {};
    // One extra character leaves room for the terminator. The text is then cut to the count
    // actually copied.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 5000, &copied);
    text.resize(copied);
    return text;
}

std::wstring ClassName(HWND window)
{
    wchar_t buffer[256];
    const int length = GetClassNameW(window, buffer, 256);
    return std::wstring(buffer, length > 0 ? size_t(length) : 0);
}

bool Visible(HWND window) { return IsWindowVisible(window) != FALSE; }

bool Enabled(HWND window) { return IsWindowEnabled(window) != FALSE; }

RECT PlaceInParent(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    // Passing the rect as two points converts it from screen coordinates to the parent's client
    // coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SIZE OuterSize(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    // This size comes from the window rect, so it includes the frame.
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

void Click(HWND control)
{
    // Buttons take BM_CLICK. Any other control gets a posted press at the centre of its client
    // area.
    if (_wcsicmp(ClassName(control).c_str(), L"Button") == 0) {
        PostMessageW(control, BM_CLICK, 0, 0);
        return;
    }
    RECT client{};
    GetClientRect(control, &client);
    PostClickAt(control, MAKELPARAM(client.right / 2, client.bottom / 2));
}

void MouseClick(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // Absolute coordinates run from 0 to 65535 over the screen.
    auto absolute = [](int pixel, int size) { return LONG(MulDiv(pixel, 65535, size - 1)); };
    const LONG x = absolute((rect.left + rect.right) / 2, width);
    const LONG y = absolute((rect.top + rect.bottom) / 2, height);
    // A move away first, so that the system sees the pointer arrive over the control.
    INPUT inputs[4]{};
    for (INPUT& input : inputs)
        input.type = INPUT_MOUSE;
    inputs[0].mi = {0, 0, 0, MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 0, 0};
    inputs[1].mi = {x, y, 0, MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 0, 0};
    inputs[2].mi = {x, y, 0, MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE, 0, 0};
    inputs[3].mi = {x, y, 0, MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE, 0, 0};
    // The two moves go first. After a 50 ms pump, the press and release follow.
    SendInput(2, inputs, sizeof(INPUT));
    Pump(Milliseconds(50));
    SendInput(2, inputs + 2, sizeof(INPUT));
}

std::vector<std::wstring> ListItems(HWND listBox)
{
    std::vector<std::wstring> items;
    const auto count = SendMessageW(listBox, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // The buffer is one character longer than the reported length to hold the terminator. An
        // error length gives an empty item.
        std::wstring item(size_t(SendMessageW(listBox, LB_GETTEXTLEN, WPARAM(i), 0)) + 1, L'\0');
        const auto length =
            SendMessageW(listBox, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(item.data()));
        item.resize(length > 0 ? size_t(length) : 0);
        items.push_back(item);
    }
    return items;
}

void SelectListItem(HWND listBox, int index)
{
    // LB_SETCURSEL does not notify the parent, so the LBN_SELCHANGE command is posted to it to
    // make the form react.
    SendMessageW(listBox, LB_SETCURSEL, WPARAM(index), 0);
    const auto id = WORD(GetDlgCtrlID(listBox));
    PostMessageW(GetParent(listBox), WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(listBox));
}

void SendKey(HWND control, WPARAM virtualKey)
{
    // Both key messages are posted straight to the control, without going through real keyboard
    // input.
    PostMessageW(control, WM_KEYDOWN, virtualKey, 1);
    PostMessageW(control, WM_KEYUP, virtualKey, LPARAM(0xC0000001));
}

void SendChar(HWND control, wchar_t character)
{
    PostMessageW(control, WM_CHAR, WPARAM(character), 1);
}

void Settle(HWND window)
{
    DWORD_PTR ignored = 0;
    // A sent WM_NULL returns only after the window's thread has handled it. Pumping 150 ms between
    // two such calls lets work queued by the first one run.
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    Pump(Milliseconds(150));
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
}

std::optional<MessageBoxInfo> FindMessageBox(const Process& process)
{
    WindowSearch search{process.Id(), {}};
    EnumWindows(MatchMessageBox, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return std::nullopt;
    MessageBoxInfo box{search.found, Text(search.found), {}};
    // When the box has a child with this id, its text becomes box.text. Otherwise box.text stays
    // empty.
    if (HWND text = GetDlgItem(search.found, 0xFFFF))
        box.text = Text(text);
    return box;
}

std::optional<MessageBoxInfo> WaitForMessageBox(const Process& process, Milliseconds limit)
{
    return Poll(limit, [&] { return FindMessageBox(process); });
}

void AnswerMessageBox(const MessageBoxInfo& box, int buttonId)
{
    // A button with the given id gets BM_CLICK. Without one, the command is posted to the box
    // itself.
    if (HWND button = GetDlgItem(box.window, buttonId))
        PostMessageW(button, BM_CLICK, 0, 0);
    else
        PostMessageW(box.window, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), 0);
}

bool SaveScreenshot(const std::filesystem::path& file)
{
    // The virtual screen spans all monitors, and its origin can be negative.
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (width <= 0 || height <= 0)
        return false;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // bottom-up, as the file stores it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool taken = false;
    // Each row is rounded up to 4 bytes. For example, a width of 1001 gives 3003 bytes, which
    // rounds to 3004.
    const DWORD stride = (DWORD(width) * 3 + 3) & ~DWORD(3);
    const DWORD imageSize = stride * DWORD(height);
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        taken = BitBlt(memory, 0, 0, width, height, screen, GetSystemMetrics(SM_XVIRTUALSCREEN),
                       GetSystemMetrics(SM_YVIRTUALSCREEN), SRCCOPY) != FALSE;
        // GdiFlush finishes the copy before the bits are read.
        GdiFlush();
        SelectObject(memory, old);
    }
    if (taken) {
        BITMAPFILEHEADER header{};
        // 0x4D42 is the "BM" signature of bitmap files. A 24-bit image has no palette, so the
        // pixels follow the two headers directly.
        header.bfType = 0x4D42;
        header.bfOffBits = sizeof header + sizeof info.bmiHeader;
        header.bfSize = header.bfOffBits + imageSize;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
        out.write(static_cast<const char*>(bits), std::streamsize(imageSize));
        taken = bool(out);
    }
    if (bitmap)
        DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return taken;
}

}  // namespace kovrin::gui
