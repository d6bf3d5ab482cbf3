// A panel: a container with a raised bevel, or none.
#pragma once

#include "custom_control.h"

namespace kovrin::ui {

enum TBevelCut { bvNone, bvRaised, bvLowered };

class TPanel : public TCustomControl {
public:
    TPanel(TControl* parent, std::string name);

    TNotifyEvent OnClick;

    void SetBevelOuter(TBevelCut bevel);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;

private:
    TBevelCut bevelOuter_ = bvRaised;
};

}  // namespace kovrin::ui
