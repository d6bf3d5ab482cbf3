// Panels.
#include "panel.h"

namespace kovrin::ui {

TPanel::TPanel(TControl* parent, std::string name) : TControl(parent, std::move(name))
{
    CreateOwnWindow(L"TPanel", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

void TPanel::SetBevelOuter(TBevelCut bevel)
{
    bevelOuter_ = bevel;
    InvalidateRect(Handle(), nullptr, TRUE);
}

LRESULT TPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        if (bevelOuter_ != bvNone) {
            RECT client;
            GetClientRect(Handle(), &client);
            DrawEdge(dc, &client, bevelOuter_ == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
        }
        EndPaint(Handle(), &paint);
        return 0;
    }
    case WM_LBUTTONUP:
    // A test driver may click the panel like a button.
    case BM_CLICK:
        if (OnClick) OnClick(this);
        return 0;
    default:
        return TControl::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace kovrin::ui
