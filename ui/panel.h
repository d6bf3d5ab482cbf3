// A panel: a container with a raised bevel, or none.
#pragma once

#include "control.h"

namespace kovrin::ui {

enum TBevelCut { bvNone, bvRaised, bvLowered };

class TPanel : public TControl {
public:
    TPanel(TControl* parent, std::string name);

    TNotifyEvent OnClick;

    void SetBevelOuter(TBevelCut bevel);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    TBevelCut bevelOuter_ = bvRaised;
};

}  // namespace kovrin::ui
