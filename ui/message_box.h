// Modal message boxes with the application title as caption.
#pragma once

#include <windows.h>

#include <string>

namespace kovrin::ui {

// One OK button; the box belongs to the active form.
void ShowMessage(const std::string& text);
void ShowMessageBox(const std::string& text, UINT flags);

}  // namespace kovrin::ui
