// Top-level forms.
#include "form.h"

#include "application.h"

namespace kovrin::ui {

TForm::TForm(std::string name) : TControl(nullptr, std::move(name))
{
    // Without a sizing frame or maximize box the form keeps the size it is given.
    CreateOwnWindow(L"TForm", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                    WS_EX_CONTROLPARENT);
}

void TForm::DoCreate()
{
    if (OnCreate) OnCreate(this);
}

void TForm::SetVisible(bool visible)
{
    // Only a change from hidden to shown reaches OnShow; repeated Show calls do nothing.
    if (visible == Visible()) return;
    if (!visible) {
        ShowWindow(Handle(), SW_HIDE);
        return;
    }
    ShowWindow(Handle(), SW_SHOW);
    UpdateWindow(Handle());
    if (OnShow) OnShow(this);
}

void TForm::Close()
{
    Hide();
    // Other forms are only hidden.
    if (Application.MainForm() == this) Application.Terminate();
}

void TForm::SetAlign(TAlign align)
{
    TControl::SetAlign(align);
    if (align != alClient) return;
    RECT workArea;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    // For example, a work area of (0, 0, 1920, 1040) gives a left of 0, a top of 0, a width of
    // 1920 and a height of 1040.
    SetBounds(workArea.left, workArea.top, workArea.right - workArea.left, workArea.bottom - workArea.top);
}

int TForm::ClientWidth() const
{
    RECT client;
    GetClientRect(Handle(), &client);
    // GetClientRect always reports left and top as 0, so right is the width.
    return client.right;
}

int TForm::ClientHeight() const
{
    RECT client;
    GetClientRect(Handle(), &client);
    return client.bottom;
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        // WM_CLOSE is answered here instead of going to the base handler, so the form is hidden
        // and can be shown again.
        Close();
        return 0;
    }
    return TControl::HandleMessage(message, wParam, lParam);
}

}  // namespace kovrin::ui
