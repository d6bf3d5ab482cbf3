// Colours as the forms name them; system colours resolve when painting.
#pragma once

#include <windows.h>

namespace kovrin::ui {

using TColor = COLORREF;

// The high byte marks a system colour index, as the form designer stores it.
constexpr TColor kSystemColorFlag = 0x80000000u;
constexpr TColor clBtnFace = kSystemColorFlag | COLOR_BTNFACE;
constexpr TColor clWindow = kSystemColorFlag | COLOR_WINDOW;
constexpr TColor clWindowText = kSystemColorFlag | COLOR_WINDOWTEXT;
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clNavy = RGB(0, 0, 128);

inline COLORREF ColorToRGB(TColor color)
{
    if (color & kSystemColorFlag) return GetSysColor(static_cast<int>(color & 0xFFu));
    return color;
}

}  // namespace kovrin::ui
