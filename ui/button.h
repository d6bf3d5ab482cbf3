// A push button.
#pragma once

#include "control.h"

namespace kovrin::ui {

// A system push button whose clicks come through its parent's notification routing.
class TButton : public TControl {
public:
    TButton(TControl* parent, std::string name);

    // When empty, clicks do nothing.
    TNotifyEvent OnClick;

protected:
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace kovrin::ui
