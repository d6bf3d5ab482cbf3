// Edit fields.
#include "edit.h"

namespace kovrin::ui {

TEdit::TEdit(TControl* parent, std::string name) : TControl(parent, std::move(name))
{
    // ES_AUTOHSCROLL lets text scroll past the right edge.
    CreateSystemWindow(L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
}

}  // namespace kovrin::ui
