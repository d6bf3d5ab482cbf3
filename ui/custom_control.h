// A control of our own window class that paints its whole client area itself.
#pragma once

#include "control.h"

namespace kovrin::ui {

class TCustomControl : public TControl {
protected:
    using TControl::TControl;

    virtual void Paint(HDC dc) = 0;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace kovrin::ui
