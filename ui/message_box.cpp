// Message boxes through the system's dialog.
#include "message_box.h"

#include "application.h"
#include "wide_text.h"

namespace kovrin::ui {

void ShowMessage(const std::string& text)
{
    ShowMessageBox(text, MB_OK);
}

void ShowMessageBox(const std::string& text, UINT flags)
{
    MessageBoxW(Application.ActiveWindow(), Wide(text).c_str(), Wide(Application.Title()).c_str(), flags);
}

}  // namespace kovrin::ui
