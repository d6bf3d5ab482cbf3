// List boxes.
#include "list_box.h"

#include "wide_text.h"

namespace kovrin::ui {

TListBox::TListBox(TControl* parent, std::string name) : TControl(parent, std::move(name))
{
    // LBS_NOINTEGRALHEIGHT keeps the height as set instead of rounding it to whole items; without
    // LBS_SORT, items stay in the order added.
    CreateSystemWindow(L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                       WS_EX_CLIENTEDGE);
}

void TListBox::AddItem(const std::string& text)
{
    // The temporary wide string lives until the end of this statement, so its pointer stays valid
    // during the call.
    SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

int TListBox::ItemCount() const
{
    return static_cast<int>(SendMessageW(Handle(), LB_GETCOUNT, 0, 0));
}

std::string TListBox::Item(int index) const
{
    const LRESULT length = SendMessageW(Handle(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // An index out of range gives LB_ERR and an empty string.
    if (length == LB_ERR) return {};
    // One extra character holds the terminator LB_GETTEXT writes; resize drops it.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(Handle(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return Narrow(text);
}

int TListBox::ItemIndex() const
{
    return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0));
}

void TListBox::SetItemIndex(int index)
{
    SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void TListBox::SetItemHeight(int height)
{
    // The height goes in the low word of lParam.
    SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, MAKELPARAM(height, 0));
}

void TListBox::Clear()
{
    SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
}

LRESULT TListBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR && OnKeyPress) {
        const std::string typed = Narrow(std::wstring(1, static_cast<wchar_t>(wParam)));
        // Only the first char of the narrowed text reaches the handler; text that narrows to
        // nothing gives '\0'.
        char key = typed.empty() ? '\0' : typed[0];
        OnKeyPress(this, key);
        // A key set to '\0' returns without the base handler, so the list box never gets the
        // character. Any other value still passes the original wParam on.
        if (key == '\0') return 0;
    }
    return TControl::HandleMessage(message, wParam, lParam);
}

}  // namespace kovrin::ui
