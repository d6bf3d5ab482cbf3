// Reading install.dat at the welcome page's yes button, with the reading page
// on screen while the entries are read.
#include "application.h"
#include "message_box.h"
#include "system_folders.h"
#include "wizard_form.h"

namespace kovrin::setup {

using ui::Application;

namespace {

constexpr int kWideHeading = 130;

// Label28 follows the licence heading, whose width depends on the language.
int TitleLeftBesideHeading(int headingWidth, const std::string& languageCode)
{
    if (headingWidth > kWideHeading) return headingWidth + 10;
    return languageCode == "3" ? 105 : kWideHeading;
}

}  // namespace

void TForm1::LoadPackageDescription()
{
    Panel9.Show();
    const auto file = FindPackageDescription(ProgramFolder(), TempDir);
    if (!file) {
        Panel3.Hide();
        ui::ShowMessage(MsgFailed);
        Close();
        return;
    }
    Panel3.Hide();
    Application.ProcessMessages();
    const TBigIniFile description(*file);
    TDescriptionReadProgress progress;
    progress.ProcessMessages = [] { Application.ProcessMessages(); };
    progress.EntryRead = [this](int32_t n, const std::string& entryFileName) {
        Label18.SetCaption(std::to_string(n));
        Label16.SetCaption(entryFileName + "...");
    };
    // A value that is no number escapes to the default error box and leaves
    // this page on screen: the reader reports nothing itself.
    ReadPackageDescription(description, *this, progress);
    Label28.SetLeft(TitleLeftBesideHeading(Label13.Width(), LanguageCode));
    Label28.SetCaption(FullTitle);
    Panel9.Hide();
    Application.ProcessMessages();
}

}  // namespace kovrin::setup
