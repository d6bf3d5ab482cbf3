// Progress bars.
#include "progress_bar.h"

#include <commctrl.h>

namespace kovrin::ui {

TProgressBar::TProgressBar(TControl* parent, std::string name) : TControl(parent, std::move(name))
{
    CreateSystemWindow(PROGRESS_CLASSW, 0, 0);
    SetRange(0, 100);
}

int TProgressBar::Position() const
{
    return static_cast<int>(SendMessageW(Handle(), PBM_GETPOS, 0, 0));
}

void TProgressBar::SetPosition(int position)
{
    SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

void TProgressBar::SetRange(int minimum, int maximum)
{
    SendMessageW(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
}

}  // namespace kovrin::ui
