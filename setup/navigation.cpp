// The wizard's pages: their state at the start, the first page, and what
// each page's controls lead to.
#include "application.h"
#include "big_ini_file.h"
#include "system_folders.h"
#include "wizard_form.h"

namespace kovrin::setup {

using ui::Application;

// Returns every page to its first state. It hides each page panel, Edit1 and Button10, and centres
// the pages on the form by subtracting about half of each panel's designed width from CenterX().
// For example, the 177-pixel-wide Panel10 gets CenterX() - 89, and the 449-wide Panel3 gets
// CenterX() - 224.
void TForm1::ResetPages()
{
    Image1.SetStretch(true);
    Label11.Hide();
    for (ui::TPanel* page : {&Panel1, &Panel4, &Panel5, &Panel6, &Panel7, &Panel8, &Panel9, &Panel10})
        page->Hide();
    Edit1.Hide();
    Button10.Hide();
    Panel10.SetBounds(CenterX() - 89, CenterY() - 93, Panel10.Width(), Panel10.Height());
    Panel3.SetBounds(CenterX() - 224, CenterY() - 75, Panel3.Width(), Panel3.Height());
    Application.ProcessMessages();
    Panel9.SetBounds(CenterX() - 200, CenterY() - 30, Panel9.Width(), Panel9.Height());
    Label31.Hide();
    StartDir = CurrentFolder();
    Gauge1.SetForeColor(ui::clBlue);
    // Panel6 keeps the same place that LayOutControls gives it: 30 pixels from the left and 270
    // above the form's current bottom, so a resized form still gets the gauges near its lower
    // edge.
    Panel6.SetTop(Height() - 270);
    Panel6.SetLeft(30);
    Label1.Hide();
    Panel1.SetBounds(CenterX() - 180, CenterY() - 57, Panel1.Width(), Panel1.Height());
    Panel4.SetBounds(CenterX() - 216, CenterY() - 60, Panel4.Width(), Panel4.Height());
}

// Resets the pages and then reads install.dat. The file is taken from the program's folder for an
// external package and from TempDir otherwise. The language flags it holds decide whether the list
// page (Panel10) or the welcome page (Panel3) comes first.
void TForm1::StartWizard()
{
    ResetPages();
    Application.ProcessMessages();
    {
        // The block limits the description object to the reads below, so it is gone before any
        // page is shown.
        TBigIniFile description(ExternalPackage ? ProgramFolder() + "install.dat" : TempDir + "install.dat");
        // A flag counts only when it reads exactly "1"; a missing key reads as "0".
        LangSK = description.ReadString("LG", "SK", "0");
        LangCZ = description.ReadString("LG", "CZ", "0");
        LangEN = description.ReadString("LG", "EN", "0");
        const std::string title = description.ReadString("InstalSub", "MenoTitul", "");
        const std::string text = description.ReadString("InstalSub", "NText", "");
        // substr keeps the whole text when it is shorter than the limit, so a 12-character title
        // stays intact, while a 45-character one is cut to 30.
        Label3.SetCaption(title.substr(0, 30));
        Label19.SetCaption(text.substr(0, 60));
        Label7.SetCaption(title.substr(0, 30));
    }

    // Each comparison adds 1 when true. For example, LangSK "1", LangCZ "0" and LangEN "1" give 2,
    // which leads to the list page.
    const int offered = (LangSK == "1") + (LangCZ == "1") + (LangEN == "1");
    // With a choice to make, the items are added in the order LangEN, LangSK, LangCZ. The early
    // return leaves Panel3 hidden until ApplyLanguageChoice runs from Enter or Button16.
    if (offered >= 2) {
        if (LangEN == "1") ListBox1.AddItem(LanguageItemEnglish());
        if (LangSK == "1") ListBox1.AddItem(LanguageItemSlovak());
        if (LangCZ == "1") ListBox1.AddItem(LanguageItemCzech());
        Panel10.SetBounds(CenterX() - 89, CenterY() - 93, Panel10.Width(), Panel10.Height());
        Panel10.Show();
        return;
    }
    // Exactly one flag picks its own language. No flag at all, or only LangEN, falls to the last
    // branch and code "3".
    if (offered == 1 && LangSK == "1") {
        LanguageCode = "1";
        SetLanguageSlovak();
    } else if (offered == 1 && LangCZ == "1") {
        LanguageCode = "2";
        SetLanguageCzech();
    } else {
        LanguageCode = "3";
        SetLanguageEnglish();
    }
    ShowCreditLine();
    Panel3.Show();
}

// Enter in the list does the same as Button16.
void TForm1::ListBox1KeyPress(TControl*, char& Key)
{
    if (Key == '\r') ApplyLanguageChoice();
}

void TForm1::Button16Click(TControl*)
{
    Application.ProcessMessages();
    ApplyLanguageChoice();
}

// Each way out of the wizard removes the temporary files before Close, so nothing is left behind
// in TempDir.
void TForm1::Panel12Click(TControl*)
{
    DeleteTempFiles();
    Close();
}

void TForm1::Button4Click(TControl*)
{
    DeleteTempFiles();
    Close();
}

// Leaves the reading page (Panel7) for the directory page.
void TForm1::Button12Click(TControl*)
{
    Application.ProcessMessages();
    Panel7.Hide();
    Application.ProcessMessages();
    ShowDirectoryPage();
}

void TForm1::Button13Click(TControl*)
{
    Application.ProcessMessages();
    DeleteTempFiles();
    Close();
}

void TForm1::Button5Click(TControl*)
{
    Application.ProcessMessages();
    CheckSpaceForDefaultDirectory();
}

void TForm1::Button6Click(TControl*) {}

void TForm1::Button11Click(TControl*)
{
    Application.ProcessMessages();
    DeleteTempFiles();
    Close();
}

void TForm1::Button7Click(TControl*)
{
    Application.ProcessMessages();
}

void TForm1::Button8Click(TControl*)
{
    Application.ProcessMessages();
    // Button8 disables Button7 and reveals Edit1 and Button10, which ResetPages hid.
    Button7.SetEnabled(false);
    Edit1.Show();
    Button10.Show();
}

void TForm1::Button10Click(TControl*)
{
    Application.ProcessMessages();
}

void TForm1::Button15Click(TControl*)
{
    Application.ProcessMessages();
    Panel5.Hide();
    ShowDirectoryPage();
}

void TForm1::Button9Click(TControl*)
{
    Application.ProcessMessages();
    DeleteTempFiles();
    Close();
}

// Dismisses the low-space notice and the gauges, and returns Gauge1 to its starting colour and
// zero progress.
void TForm1::Button14Click(TControl*)
{
    Application.ProcessMessages();
    Panel8.Hide();
    Panel6.Hide();
    Gauge1.SetForeColor(ui::clBlue);
    Gauge1.SetProgress(0);
}

}  // namespace kovrin::setup
