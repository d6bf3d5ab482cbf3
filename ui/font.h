// Fonts of the forms: one shared GDI font per face, height and weight.
#pragma once

#include <windows.h>

#include <string>

#include "colors.h"

namespace kovrin::ui {

struct TFont {
    std::wstring Name = L"MS Sans Serif";
    // Negative: character height in pixels, as the designer stores it.
    int Height = -11;
    bool Bold = false;
    TColor Color = clWindowText;
};

// The handle stays valid until the program ends; callers never delete it.
HFONT FontHandle(const TFont& font);

}  // namespace kovrin::ui
