// Memos.
#include "memo.h"

namespace kovrin::ui {

TMemo::TMemo(TControl* parent, std::string name) : TControl(parent, std::move(name))
{
    CreateSystemWindow(L"EDIT",
                       ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN | WS_VSCROLL |
                           WS_HSCROLL | WS_TABSTOP,
                       WS_EX_CLIENTEDGE);
    // Lift the 32 K default: licence texts may be longer.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
}

void TMemo::SetReadOnly(bool readOnly)
{
    SendMessageW(Handle(), EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

}  // namespace kovrin::ui
