// Group boxes, drawn by the library so that they carry their own controls.
#include "group_box.h"

namespace kovrin::ui {

TGroupBox::TGroupBox(TControl* parent, std::string name) : TCustomControl(parent, std::move(name))
{
    // WS_CLIPCHILDREN keeps the frame and caption from painting over child controls.
    CreateOwnWindow(L"TGroupBox", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

void TGroupBox::SetCaption(const std::string& caption)
{
    TControl::SetCaption(caption);
    // TRUE erases, so a shorter new caption leaves no trace of the old one.
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TGroupBox::Paint(HDC dc)
{
    RECT client;
    GetClientRect(Handle(), &client);
    HGDIOBJ oldFont = SelectObject(dc, FontHandle(Font()));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    RECT frame = client;
    // The frame starts halfway down the caption's line so the etched line runs through the text.
    // For example, tmHeight 13 puts the top at 6.
    frame.top = metrics.tmHeight / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);

    const int length = GetWindowTextLengthW(Handle());
    if (length > 0) {
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        // The extra character holds the terminator GetWindowTextW writes; resize drops it.
        GetWindowTextW(Handle(), text.data(), length + 1);
        text.resize(static_cast<size_t>(length));
        SetTextColor(dc, ColorToRGB(Font().Color));
        SetBkColor(dc, ColorToRGB(Color()));
        // Opaque drawing in the box's own colour blanks the frame line behind the caption, which
        // starts 8 pixels in.
        SetBkMode(dc, OPAQUE);
        TextOutW(dc, 8, 0, text.c_str(), length);
    }
    SelectObject(dc, oldFont);
}

}  // namespace kovrin::ui
