// Labels: the system's static control, painted by the library.
#include "label.h"

namespace kovrin::ui {

namespace {

// Reads the window text; one extra character holds the terminator, and a failed read (copied 0)
// gives an empty string.
std::wstring WindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

// Measuring and painting use the same flags, so the auto size matches what is drawn; DT_NOPREFIX
// shows '&' as itself.
constexpr UINT kTextFormat = DT_NOPREFIX | DT_EXPANDTABS | DT_LEFT;

}  // namespace

TLabel::TLabel(TControl* parent, std::string name) : TCustomControl(parent, std::move(name))
{
    CreateSystemWindow(L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0);
    // autoSize_ starts true, so the new label is sized to its empty caption: width 0, one line
    // high.
    AdjustSize();
}

void TLabel::SetCaption(const std::string& caption)
{
    TControl::SetCaption(caption);
    AdjustSize();
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TLabel::SetFont(const TFont& font)
{
    TControl::SetFont(font);
    // A new font changes the text extent, so the size is measured again.
    AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    // Turning auto size off leaves the current size as it is.
    AdjustSize();
}

void TLabel::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TLabel::AdjustSize()
{
    if (!autoSize_) return;
    std::wstring text = WindowText(Handle());
    // A single space is measured so an empty caption still gets one line's height; its width is
    // forced to 0 below.
    if (text.empty()) text = L" ";
    HDC dc = GetDC(Handle());
    HGDIOBJ oldFont = SelectObject(dc, FontHandle(Font()));
    RECT extent{0, 0, 0, 0};
    // DT_CALCRECT only measures, filling extent.right and extent.bottom. For example, text 50 wide
    // and 13 high gives a window 54 by 13.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent, kTextFormat | DT_CALCRECT);
    SelectObject(dc, oldFont);
    ReleaseDC(Handle(), dc);
    // Substituted fonts may paint a few pixels past their measured extent;
    // the slack keeps a caption's last glyph whole.
    constexpr int kSlack = 4;
    const int width = WindowText(Handle()).empty() ? 0 : extent.right + kSlack;
    // SWP_NOMOVE keeps the position; only width and height change.
    SetWindowPos(Handle(), nullptr, 0, 0, width, extent.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TLabel::Paint(HDC dc)
{
    RECT client;
    GetClientRect(Handle(), &client);
    PaintBackdrop(dc, client, transparent_);
    const std::wstring text = WindowText(Handle());
    HGDIOBJ oldFont = SelectObject(dc, FontHandle(Font()));
    // After the backdrop, the text is drawn without its own background so the backdrop shows
    // between glyphs.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(Font().Color));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client, kTextFormat);
    SelectObject(dc, oldFont);
}

LRESULT TLabel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // The backdrop is painted in Paint, so erasing is skipped.
        return 1;
    default:
        return TCustomControl::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace kovrin::ui
