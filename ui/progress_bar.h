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

private:
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};

}  // namespace kovrin::ui
