// Window ownership, message routing and the properties every control shares.
#include "control.h"

#include <commctrl.h>

#include <set>
#include <stdexcept>

#include "application.h"
#include "design_name.h"
#include "wide_text.h"

namespace kovrin::ui {

namespace {

// Identifies the one subclass that CreateSystemWindow installs, so Detach removes exactly that
// one.
constexpr UINT_PTR kSubclassId = 1;

// Gives each child window of the process its own identifier, counting up from 1000; messages are
// still routed by HWND, not by this number.
int NextControlId()
{
    static int next = 1000;
    return next++;
}

void RegisterOwnClass(const wchar_t* className, WNDPROC procedure)
{
    // Each class name is registered once per process: a name already in the set skips the call.
    static std::set<std::wstring> registered;
    if (!registered.insert(className).second) return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The icon is resource 1 of the executable.
    windowClass.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

}  // namespace

// Joins the parent's child list and copies the parent's font only now, so a later SetFont on the
// parent does not reach this control.
TControl::TControl(TControl* parent, std::string name) : parent_(parent), name_(std::move(name))
{
    if (parent_) {
        parent_->children_.push_back(this);
        font_ = parent_->font_;
    }
}

TControl::~TControl()
{
    // Children outlive this object only as orphans, so their own destructors do not touch a freed
    // parent.
    for (TControl* child : children_) child->parent_ = nullptr;
    if (parent_) {
        auto& siblings = parent_->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (*it == this) {
                siblings.erase(it);
                break;
            }
        }
    }
    if (hintWindow_) DestroyWindow(hintWindow_);
    HWND window = handle_;
    // Detaching first clears the user data and subclass, so the WM_NCDESTROY that DestroyWindow
    // sends finds no object and gets default handling instead of calling into a half-destroyed
    // one.
    Detach();
    if (window) DestroyWindow(window);
}

void TControl::CreateOwnWindow(const wchar_t* className, DWORD style, DWORD exStyle)
{
    RegisterOwnClass(className, &TControl::WindowProc);
    // Without a parent the window is top-level: it gets no child styles and a null identifier,
    // because for a top-level window that argument is a menu.
    const bool child = parent_ != nullptr;
    if (child) style |= WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE;
    HMENU id = child ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId())) : nullptr;
    // Created at zero size; SetBounds or alignment sizes it later. this travels as the create
    // parameter for WindowProc to pick up at WM_NCCREATE.
    HWND window = CreateWindowExW(exStyle, className, L"", style, 0, 0, 0, 0, ParentHandle(), id,
                                  GetModuleHandleW(nullptr), this);
    if (!window) throw std::runtime_error("Error creating window");
    AfterCreate(window);
}

void TControl::CreateSystemWindow(const wchar_t* className, DWORD style, DWORD exStyle)
{
    // A system control is always made as a child, so it needs a parent.
    style |= WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE;
    HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId()));
    HWND window = CreateWindowExW(exStyle, className, L"", style, 0, 0, 0, 0, ParentHandle(), id,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!window) throw std::runtime_error("Error creating window");
    handle_ = window;
    subclassed_ = true;
    // The object goes into the user data, which Detach clears, and into the subclass data, which
    // SubclassProc reads.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowSubclass(window, &TControl::SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    AfterCreate(window);
}

void TControl::AfterCreate(HWND window)
{
    handle_ = window;
    AttachDesignName(window, name_);
    // Both creation paths end here, so every window gets the font it inherited or was given before
    // it had a handle.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(font_)), FALSE);
    // Later controls lie above earlier ones, as in the form designer.
    if (parent_)
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TControl::Detach()
{
    // A second call does nothing, as happens when WM_NCDESTROY detached the window first and the
    // destructor runs afterwards.
    if (!handle_) return;
    if (subclassed_) RemoveWindowSubclass(handle_, &TControl::SubclassProc, kSubclassId);
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    ReleaseDesignName(handle_);
    handle_ = nullptr;
}

LRESULT CALLBACK TControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that come before WM_NCCREATE or after Detach find null user data and get default
    // handling.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<TControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    // WM_NCDESTROY is the window's last message; detaching here keeps the object from holding a
    // handle that no longer exists.
    if (message == WM_NCDESTROY) {
        self->Detach();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->Dispatch(message, wParam, lParam);
}

LRESULT CALLBACK TControl::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR self)
{
    // The reference data is the object that CreateSystemWindow installed with the subclass.
    auto* control = reinterpret_cast<TControl*>(self);
    if (message == WM_NCDESTROY) {
        control->Detach();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return control->Dispatch(message, wParam, lParam);
}

LRESULT TControl::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Exceptions must not unwind through the system's window procedure, so they are reported
    // through Application and the message returns 0.
    try {
        return HandleMessage(message, wParam, lParam);
    } catch (...) {
        Application.HandleException(std::current_exception());
        return 0;
    }
}

LRESULT TControl::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A subclassed system control passes the message on to its class's own procedure; an own
    // window uses the default one.
    if (subclassed_) return DefSubclassProc(handle_, message, wParam, lParam);
    return DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT TControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        // A nonzero lParam is the child window that sent the message; a WM_COMMAND with zero
        // lParam comes from a menu or accelerator and gets default handling.
        if (lParam != 0) return RouteToChild(message, wParam, lParam);
        break;
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT:
        // Own windows erase by painting their background and return 1 to mark it erased; system
        // controls erase themselves.
        if (subclassed_) break;
        {
            RECT client;
            GetClientRect(handle_, &client);
            PaintBackground(reinterpret_cast<HDC>(wParam), client);
        }
        return 1;
    case WM_SIZE:
        // Only own windows lay out their alClient children when resized.
        if (!subclassed_) RealignChildren();
        break;
    default:
        break;
    }
    return DefaultHandling(message, wParam, lParam);
}

LRESULT TControl::RouteToChild(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    TControl* child = FindChild(reinterpret_cast<HWND>(lParam));
    // A message from an unknown window, or one the child declines, gets this control's default
    // handling.
    if (child && child->HandleNotification(message, wParam, lParam, result)) return result;
    return DefaultHandling(message, wParam, lParam);
}

bool TControl::HandleNotification(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}

TControl* TControl::FindChild(HWND child) const
{
    // Searches only direct children, one by one.
    for (TControl* control : children_)
        if (control->handle_ == child) return control;
    return nullptr;
}

void TControl::PaintBackground(HDC dc, const RECT& rect)
{
    // The brush is made and deleted on each paint, from the colour resolved now, so a system
    // colour follows the current theme.
    HBRUSH brush = CreateSolidBrush(ColorToRGB(Color()));
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
    // Each visible alClient child then paints its own picture over the whole client area, so a
    // transparent control behind it shows that picture too.
    for (TControl* child : children_) {
        if (child->align_ != alClient || !child->Visible()) continue;
        RECT client;
        GetClientRect(handle_, &client);
        child->PaintOnParent(dc, client);
    }
}

// By default a control adds nothing to its parent's background.
void TControl::PaintOnParent(HDC, const RECT&) {}

namespace {

RECT BoundsInParent(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    // A top-level window keeps screen coordinates; a child's rect has its two corners mapped, as
    // two points, into the parent's client area.
    HWND parent = (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
    if (parent) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

int TControl::Left() const
{
    return BoundsInParent(handle_).left;
}

int TControl::Top() const
{
    return BoundsInParent(handle_).top;
}

int TControl::Width() const
{
    const RECT rect = BoundsInParent(handle_);
    // The width and height do not depend on which coordinates the rect is in.
    return rect.right - rect.left;
}

int TControl::Height() const
{
    const RECT rect = BoundsInParent(handle_);
    return rect.bottom - rect.top;
}

void TControl::SetLeft(int left)
{
    // Each setter reads the other three values back from the window, so setting one never moves
    // the others.
    SetBounds(left, Top(), Width(), Height());
}

void TControl::SetTop(int top)
{
    SetBounds(Left(), top, Width(), Height());
}

void TControl::SetWidth(int width)
{
    SetBounds(Left(), Top(), width, Height());
}

void TControl::SetHeight(int height)
{
    SetBounds(Left(), Top(), Width(), height);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TControl::Visible() const
{
    return (GetWindowLongW(handle_, GWL_STYLE) & WS_VISIBLE) != 0;
}

void TControl::SetVisible(bool visible)
{
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
}

bool TControl::Enabled() const
{
    return IsWindowEnabled(handle_) != FALSE;
}

void TControl::SetEnabled(bool enabled)
{
    EnableWindow(handle_, enabled ? TRUE : FALSE);
}

std::string TControl::Caption() const
{
    const int length = GetWindowTextLengthW(handle_);
    // The extra character holds the terminator; a failed read copies 0 characters and gives an
    // empty caption.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(handle_, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return Narrow(text);
}

void TControl::SetCaption(const std::string& caption)
{
    SetWindowTextW(handle_, Wide(caption).c_str());
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    // The control stops following its parent's colour; RDW_ALLCHILDREN repaints children that
    // still follow this one.
    parentColor_ = false;
    RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    // TRUE asks the window to redraw with the new font at once.
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(font_)), TRUE);
    InvalidateRect(handle_, nullptr, TRUE);
}

void TControl::SetAlign(TAlign align)
{
    align_ = align;
    // The parent sizes its alClient children, so changing alignment takes effect immediately.
    if (parent_) parent_->RealignChildren();
}

void TControl::RealignChildren()
{
    RECT client;
    GetClientRect(handle_, &client);
    for (TControl* child : children_)
        if (child->align_ == alClient) child->SetBounds(0, 0, client.right, client.bottom);
}

void TControl::SetHint(const std::string& hint)
{
    // A top-level control gets no tip.
    if (!parent_) return;
    if (!hintWindow_) {
        // One tip window per control, created on the first call and owned by the top-level window.
        hintWindow_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                      WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetAncestor(handle_, GA_ROOT),
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!hintWindow_) return;
    }
    // The tip belongs to the parent's area under the control, so that it
    // also shows over a disabled control, which gets no pointer messages.
    std::wstring text = Wide(hint);
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = ParentHandle();
    tool.uId = reinterpret_cast<UINT_PTR>(handle_);
    tool.rect = BoundsInParent(handle_);
    tool.lpszText = text.data();
    // Deleting the old tool before adding it again lets a later call replace the text.
    SendMessageW(hintWindow_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(hintWindow_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace kovrin::ui
