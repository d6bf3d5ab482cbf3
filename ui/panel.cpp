// Panels.
#include "panel.h"

namespace kovrin::ui {

TPanel::TPanel(TControl* parent, std::string name) : TCustomControl(parent, std::move(name))
{
    // WS_CLIPCHILDREN keeps the bevel from painting over child controls.
    CreateOwnWindow(L"TPanel", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

void TPanel::SetBevelOuter(TBevelCut bevel)
{
    bevelOuter_ = bevel;
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TPanel::Paint(HDC dc)
{
    // bvNone draws no edge at all.
    if (bevelOuter_ == bvNone) return;
    RECT client;
    GetClientRect(Handle(), &client);
    // bvLowered gives a sunken outer edge; bvRaised gives a raised inner one.
    DrawEdge(dc, &client, bevelOuter_ == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
}

LRESULT TPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONUP:
    // A test driver may click the panel like a button.
    case BM_CLICK:
        // Both messages return 0 whether or not OnClick is set, so the base handler never sees
        // them; the click fires on button release.
        if (OnClick) OnClick(this);
        return 0;
    default:
        return TCustomControl::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace kovrin::ui
