// A single-line edit field.
#pragma once

#include "control.h"

namespace kovrin::ui {

class TEdit : public TControl {
public:
    TEdit(TControl* parent, std::string name);

    std::string Text() const { return Caption(); }
    void SetText(const std::string& text) { SetCaption(text); }
};

}  // namespace kovrin::ui
