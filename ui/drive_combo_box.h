// A drop-down list of the machine's drive letters.
#pragma once

#include "control.h"

namespace kovrin::ui {

class TDriveComboBox : public TControl {
public:
    // Lists the drives present now; the current folder's drive is chosen.
    TDriveComboBox(TControl* parent, std::string name);

    // Raised when the chosen drive changes, by the user or by SetDrive.
    TNotifyEvent OnChange;

    // Upper-case letter of the chosen drive.
    char Drive() const { return drive_; }
    // Chooses a listed drive; a letter that is not listed is ignored.
    void SetDrive(char drive);

protected:
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    int IndexOf(char drive) const;
    char LetterAt(int index) const;
    void Choose(char drive);

    char drive_ = '\0';
};

}  // namespace kovrin::ui
