// The designer name of a window, published for the test driver: the window
// property "DesignName" holds a global atom of the name.
#pragma once

#include <windows.h>

#include <string>

namespace kovrin::ui {

void AttachDesignName(HWND window, const std::string& name);
// Safe to call more than once; only the first call frees the atom.
void ReleaseDesignName(HWND window);

}  // namespace kovrin::ui
