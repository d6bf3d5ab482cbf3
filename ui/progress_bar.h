// A horizontal progress bar.
#pragma once

#include "control.h"

namespace kovrin::ui {

class TProgressBar : public TControl {
public:
    // The range starts as 0 to 100.
    TProgressBar(TControl* parent, std::string name);

    int Position() const;
    void SetPosition(int position);
    void SetRange(int minimum, int maximum);
};

}  // namespace kovrin::ui
