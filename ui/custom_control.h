// A control of our own window class that paints its whole client area itself.
#pragma once

#include "control.h"

namespace kovrin::ui {

class TCustomControl : public TControl {
protected:
    using TControl::TControl;

    virtual void Paint(HDC dc) = 0;
    // Fills client with the control's colour or, when transparent, with what
    // the parent shows at this place.
    void PaintBackdrop(HDC dc, const RECT& client, bool transparent);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace kovrin::ui
