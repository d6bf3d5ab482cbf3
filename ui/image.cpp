// Images.
#include "image.h"

namespace kovrin::ui {

TImage::TImage(TControl* parent, std::string name) : TCustomControl(parent, std::move(name))
{
    CreateOwnWindow(L"TImage", 0, 0);
}

void TImage::SetPicture(TPicture picture)
{
    picture_ = std::move(picture);
    // The control's size when the picture is set becomes its natural size. For example, set at
    // 64x48 and later grown to 200x100, an unstretched picture still draws into (0, 0, 64, 48).
    naturalSize_ = SIZE{Width(), Height()};
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TImage::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TImage::PaintOnParent(HDC dc, const RECT& rect)
{
    // Drawing for the parent uses the caller's rect and ignores stretch_ and naturalSize_.
    if (picture_) picture_(dc, rect);
}

void TImage::Paint(HDC dc)
{
    RECT client;
    GetClientRect(Handle(), &client);
    PaintBackdrop(dc, client, transparent_);
    if (!picture_) return;
    // Unstretched, the picture keeps the size it was given for.
    RECT target = client;
    // A zero natural size, from a picture set before the control had a size, falls back to the
    // whole client area.
    if (!stretch_ && naturalSize_.cx > 0 && naturalSize_.cy > 0) {
        target.right = naturalSize_.cx;
        target.bottom = naturalSize_.cy;
    }
    picture_(dc, target);
}

LRESULT TImage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // Paint draws the backdrop itself, so the erase pass is skipped.
        return 1;
    case WM_NCHITTEST:
        // A disabled image lets the pointer through to its parent.
        if (!Enabled()) return HTTRANSPARENT;
        break;
    default:
        break;
    }
    return TCustomControl::HandleMessage(message, wParam, lParam);
}

}  // namespace kovrin::ui
