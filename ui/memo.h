// A multi-line edit area with both scroll bars.
#pragma once

#include "control.h"

namespace kovrin::ui {

class TMemo : public TControl {
public:
    TMemo(TControl* parent, std::string name);

    // Lines separated by CR LF.
    std::string Text() const { return Caption(); }
    void SetText(const std::string& text) { SetCaption(text); }
    void SetReadOnly(bool readOnly);
};

}  // namespace kovrin::ui
