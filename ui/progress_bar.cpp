// Progress bars.
#include "progress_bar.h"

#include <commctrl.h>

#include <algorithm>

namespace kovrin::ui {

TProgressBar::TProgressBar(TControl* parent, std::string name) : TControl(parent, std::move(name))
{
    CreateSystemWindow(PROGRESS_CLASSW, 0, 0);
    SetRange(0, 100);
}

int TProgressBar::Position() const
{
    return position_;
}

void TProgressBar::SetPosition(int position)
{
    // The system's bar repaints at every setting, also of the position it
    // shows already; a long copy sets it once per chunk.
    const int shown = std::clamp(position, minimum_, maximum_);
    if (shown == position_) return;
    position_ = shown;
    SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

void TProgressBar::SetRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    position_ = std::clamp(position_, minimum_, maximum_);
    SendMessageW(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
}

}  // namespace kovrin::ui
