// An image: a picture that the program draws into the control's area.
#pragma once

#include <functional>

#include "custom_control.h"

namespace kovrin::ui {

// Draws a picture into rect.
using TPicture = std::function<void(HDC dc, const RECT& rect)>;

class TImage : public TCustomControl {
public:
    TImage(TControl* parent, std::string name);

    void SetPicture(TPicture picture);
    // A stretched picture fills the whole control.
    void SetStretch(bool stretch);
    // A transparent picture shows the parent's background where it draws nothing.
    void SetTransparent(bool transparent);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PaintOnParent(HDC dc, const RECT& rect) override;

private:
    void Paint(HDC dc) override;

    TPicture picture_;
    bool stretch_ = false;
    bool transparent_ = false;
    SIZE naturalSize_{0, 0};
};

}  // namespace kovrin::ui
