/*
 * Sends the painting messages of a control of its own window class to its Paint and fills its
 * backdrop, either with its colour or, when transparent, with the parent's background at its
 * place. WM_PAINT paints through BeginPaint and EndPaint, which validates the area; other messages
 * go to the base routing.
 */
#include "custom_control.h"

namespace kovrin::ui {

LRESULT TCustomControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        Paint(dc);
        EndPaint(Handle(), &paint);
        return 0;
    }
    // WM_PRINTCLIENT asks for a copy into a given device context, so no paint cycle begins.
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    default:
        return TControl::HandleMessage(message, wParam, lParam);
    }
}

void TCustomControl::PaintBackdrop(HDC dc, const RECT& client, bool transparent)
{
    if (transparent && Parent()) {
        // The parent paints its background at our place, shifted to our origin.
        RECT place{Left(), Top(), Left() + client.right, Top() + client.bottom};
        POINT oldOrigin;
        // At (10,20) with a 50×30 client, place is {10,20,60,50} and the origin moves to
        // (-10,-20), so the parent's drawing at (10,20) lands at this control's 0,0.
        SetViewportOrgEx(dc, -place.left, -place.top, &oldOrigin);
        Parent()->PaintBackground(dc, place);
        SetViewportOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
        return;
    }
    HBRUSH brush = CreateSolidBrush(ColorToRGB(Color()));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
}

}  // namespace kovrin::ui
