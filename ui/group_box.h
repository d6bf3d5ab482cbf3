// A group box: an etched frame with a caption, holding other controls.
#pragma once

#include "control.h"

namespace kovrin::ui {

class TGroupBox : public TControl {
public:
    TGroupBox(TControl* parent, std::string name);

    void SetCaption(const std::string& caption) override;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
};

}  // namespace kovrin::ui
