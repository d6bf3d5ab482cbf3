// A group box: an etched frame with a caption, holding other controls.
#pragma once

#include "custom_control.h"

namespace kovrin::ui {

class TGroupBox : public TCustomControl {
public:
    TGroupBox(TControl* parent, std::string name);

    void SetCaption(const std::string& caption) override;

private:
    void Paint(HDC dc) override;
};

}  // namespace kovrin::ui
