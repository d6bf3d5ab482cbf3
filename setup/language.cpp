// Applying a language to the wizard, the language page's choice and the
// credit line.
#include "application.h"
#include "wizard_form.h"

namespace kovrin::setup {

// Sets every caption and the four messages kept on the form. Label29 is rebuilt from its prefix
// plus the current DataFileName, so it shows whatever name is loaded at the time.
void TForm1::ApplyLanguageTexts(const TLanguageTexts& texts)
{
    GroupBox1.SetCaption(texts.GroupBox1);
    Label1.SetCaption(texts.Label1);
    Label29.SetCaption(texts.Label29Prefix + DataFileName);
    Label31.SetCaption(texts.Label31);
    GroupBox3.SetCaption(texts.GroupBox3);
    Label6.SetCaption(texts.Label6);
    Button3.SetCaption(texts.Button3);
    Button4.SetCaption(texts.Button4);
    GroupBox4.SetCaption(texts.GroupBox4);
    Label8.SetCaption(texts.Label8);
    Button5.SetCaption(texts.Button5);
    Button6.SetCaption(texts.Button6);
    Button11.SetCaption(texts.Button11);
    GroupBox5.SetCaption(texts.GroupBox5);
    Button7.SetCaption(texts.Button7);
    Button8.SetCaption(texts.Button8);
    Button9.SetCaption(texts.Button9);
    Button10.SetCaption(texts.Button10);
    Button15.SetCaption(texts.Button15);
    Label13.SetCaption(texts.Label13);
    Button12.SetCaption(texts.Button12);
    Button13.SetCaption(texts.Button13);
    Label14.SetCaption(texts.Label14);
    Button14.SetCaption(texts.Button14);
    Label17.SetCaption(texts.Label17);
    // These messages are read later by description loading and the install engine. A language must
    // be applied before those run, or they show the earlier texts.
    MsgFailed = texts.MsgFailed;
    MsgNoDir = texts.MsgNoDir;
    MsgSuccess = texts.MsgSuccess;
    MsgCredit = texts.MsgCredit;
}

void TForm1::SetLanguageSlovak()
{
    ApplyLanguageTexts(LanguageTexts(TLanguage::Slovak));
}

void TForm1::SetLanguageCzech()
{
    ApplyLanguageTexts(LanguageTexts(TLanguage::Czech));
}

void TForm1::SetLanguageEnglish()
{
    ApplyLanguageTexts(LanguageTexts(TLanguage::English));
}

void TForm1::ShowCreditLine()
{
    // The credit line is placed 30 pixels from the left and 80 pixels above the form's bottom
    // edge.
    Label11.SetLeft(30);
    Label11.SetTop(Height() - 80);
    Label11.SetCaption(MsgCredit);
    Label11.Show();
    ui::Application.ProcessMessages();
}

void TForm1::ApplyLanguageChoice()
{
    const int selected = ListBox1.ItemIndex();
    // With nothing selected the language page stays as it is.
    if (selected < 0) return;
    Panel10.Hide();
    // The item is stored even when it matches none of the three languages. In that case Panel10 is
    // already hidden and no page is shown.
    LanguageItem = ListBox1.Item(selected);
    if (LanguageItem == LanguageItemSlovak()) {
        SetLanguageSlovak();
        ShowCreditLine();
        Panel3.Show();
        // LanguageCode is set after the texts. LanguageOfCode treats "1" and "2" as Slovak and
        // Czech and anything else as English, and the title placement checks for "3".
        LanguageCode = "1";
    } else if (LanguageItem == LanguageItemCzech()) {
        SetLanguageCzech();
        ShowCreditLine();
        Panel3.Show();
        LanguageCode = "2";
    } else if (LanguageItem == LanguageItemEnglish()) {
        SetLanguageEnglish();
        ShowCreditLine();
        Panel3.Show();
        LanguageCode = "3";
    }
}

}  // namespace kovrin::setup
