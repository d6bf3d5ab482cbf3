// Push buttons.
#include "button.h"

namespace kovrin::ui {

TButton::TButton(TControl* parent, std::string name) : TControl(parent, std::move(name))
{
    // A system BUTTON, so each click reaches the parent as WM_COMMAND with BN_CLICKED, and the
    // parent's routing passes it here.
    CreateSystemWindow(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0);
}

bool TButton::HandleNotification(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    // Any other message returns false, which leaves it to the parent's default handling.
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
    if (OnClick) OnClick(this);
    result = 0;
    return true;
}

}  // namespace kovrin::ui
