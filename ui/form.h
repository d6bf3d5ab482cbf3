// A top-level form: fixed single frame with title bar and system menu.
#pragma once

#include "control.h"

namespace kovrin::ui {

class TForm : public TControl {
public:
    explicit TForm(std::string name);

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;

    // Runs OnCreate; the application calls it once the form is built.
    void DoCreate();
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Closing the main form ends the program.
    void Close();
    // alClient on a top-level form takes the screen's work area.
    void SetAlign(TAlign align) override;
    int ClientWidth() const;
    int ClientHeight() const;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace kovrin::ui
