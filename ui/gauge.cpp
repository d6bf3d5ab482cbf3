// Gauges, drawn by the library.
#include "gauge.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace kovrin::ui {

namespace {
// Window property under which Publish stores the bar's colour.
constexpr const wchar_t* kGaugeColorProperty = L"GaugeColor";
}

TGauge::TGauge(TControl* parent, std::string name) : TCustomControl(parent, std::move(name))
{
    CreateOwnWindow(L"TGauge", 0, 0);
    Publish();
}

TGauge::~TGauge()
{
    // WM_DESTROY removes the property too; the handle check covers a window that is already gone.
    if (Handle()) RemovePropW(Handle(), kGaugeColorProperty);
}

void TGauge::SetProgress(int progress)
{
    // Unchanged, it is not painted again: a long copy sets it once per chunk.
    if (std::clamp(progress, 0, 100) == progress_) return;
    // For example, 130 becomes 100 and -5 becomes 0.
    progress_ = std::clamp(progress, 0, 100);
    // Publishing comes before the repaint so the text and the property match the new value. FALSE
    // skips erasing because Paint covers the whole client area.
    Publish();
    InvalidateRect(Handle(), nullptr, FALSE);
}

void TGauge::SetForeColor(TColor color)
{
    if (color == foreColor_) return;
    foreColor_ = color;
    Publish();
    InvalidateRect(Handle(), nullptr, FALSE);
}

void TGauge::Publish()
{
    // For example, progress 42 gives "42%".
    SetWindowTextW(Handle(), (std::to_wstring(progress_) + L"%").c_str());
    // The COLORREF travels in the HANDLE slot through uintptr_t; a reader casts it back.
    SetPropW(Handle(), kGaugeColorProperty,
             reinterpret_cast<HANDLE>(static_cast<uintptr_t>(ColorToRGB(foreColor_))));
}

void TGauge::Paint(HDC dc)
{
    RECT client;
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // A one-pixel black border surrounds a white inside.
    RECT inside{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    FillRect(dc, &inside, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    RECT bar = inside;
    // For example, with inside.top 1, inside.bottom 101 and progress 30, bar.top is 101 -
    // 100*30/100 = 71, filling the bottom 30 pixels. Integer division rounds down.
    bar.top = inside.bottom - (inside.bottom - inside.top) * progress_ / 100;
    HBRUSH brush = CreateSolidBrush(ColorToRGB(foreColor_));
    FillRect(dc, &bar, brush);
    // The brush is created for each paint and deleted here.
    DeleteObject(brush);

    const std::wstring text = std::to_wstring(progress_) + L"%";
    HGDIOBJ oldFont = SelectObject(dc, FontHandle(Font()));
    SetBkMode(dc, TRANSPARENT);
    // The text is always black; Font().Color is not used.
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inside,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

LRESULT TGauge::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // Nonzero means "erased": Paint fills everything, so no erase pass flickers under it.
        return 1;
    case WM_DESTROY:
        // The property is removed while the handle is still valid.
        RemovePropW(Handle(), kGaugeColorProperty);
        break;
    default:
        break;
    }
    return TCustomControl::HandleMessage(message, wParam, lParam);
}

}  // namespace kovrin::ui
