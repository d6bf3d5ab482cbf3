// The wizard form as designed: every control's place, size, font and
// picture, and the binding of its events to the form's handlers.
#include "wizard_form.h"

#include "install_steps.h"
#include "pictures.h"

namespace kovrin::setup {

TForm1* Form1 = nullptr;

namespace {

// Only height, boldness and colour are set; everything else keeps the TFont defaults.
ui::TFont LabelFont(int height, bool bold, ui::TColor color)
{
    ui::TFont font;
    font.Height = height;
    font.Bold = bold;
    font.Color = color;
    return font;
}

}  // namespace

// CopyBuffer is sized before the body runs. Controls are placed, styled and pictured first, and
// events are bound last, once every control they touch is set up.
TForm1::TForm1() : ui::TForm("Form1"), CopyBuffer(kCopyChunkSize)
{
    SetCaption("Kovrin Setup");
    SetColor(ui::clBtnFace);
    SetAlign(ui::alClient);
    LayOutControls();
    SetFonts();
    SetPictures();
    BindHandlers();
}

// Controls are placed in their panel's own coordinates. Each page panel starts at 0,0 and is moved
// to its place later by ResetPages or StartWizard. Label11 and Panel6 depend on the form's
// Height() at construction.
void TForm1::LayOutControls()
{
    Image1.SetAlign(ui::alClient);
    Image1.SetStretch(true);
    Label3.SetBounds(24, 24, 0, 0);
    Label19.SetBounds(24, 64, 0, 0);
    Label11.SetBounds(30, Height() - 80, 0, 0);
    Label11.Hide();
    // Transparent labels let the background gradient show around the text.
    for (ui::TLabel* label : {&Label3, &Label19, &Label11}) label->SetTransparent(true);

    // The language page: a list, its Ok button, and the small Panel12 that holds Image8's exit
    // cross.
    Panel10.SetBounds(0, 0, 177, 177);
    Label30.SetBounds(8, 2, 0, 0);
    Label30.SetCaption("Language:");
    ListBox1.SetBounds(8, 18, 161, 122);
    ListBox1.SetItemHeight(13);
    Button16.SetBounds(48, 147, 75, 25);
    Button16.SetCaption("Ok");
    Panel12.SetBounds(155, 145, 15, 15);
    Panel12.SetBevelOuter(ui::bvNone);
    Image8.SetBounds(0, 0, 15, 16);
    Image8.SetEnabled(false);
    Image8.SetHint("Exit");

    // The welcome page, where Button4 removes the temporary files and closes.
    Panel3.SetBounds(0, 0, 449, 130);
    Panel3.SetColor(ui::clSilver);
    GroupBox3.SetBounds(8, 6, 433, 113);
    GroupBox3.SetColor(ui::clSilver);
    Image5.SetBounds(16, 20, 100, 95);
    Label6.SetBounds(122, 16, 0, 0);
    Label7.SetBounds(122, 43, 0, 0);
    Button4.SetBounds(144, 80, 75, 25);
    Button3.SetBounds(232, 80, 75, 25);

    Panel9.SetBounds(0, 0, 400, 41);
    Image7.SetBounds(6, 4, 32, 32);
    Label17.SetBounds(44, 8, 0, 0);
    Label18.SetBounds(296, 8, 0, 0);
    Label16.SetBounds(44, 22, 0, 0);

    Panel1.SetBounds(0, 0, 361, 113);
    GroupBox1.SetBounds(8, 6, 345, 98);
    Label1.SetBounds(16, 16, 0, 0);
    Label20.SetBounds(96, 17, 0, 0);
    Label20.Hide();
    Label31.SetBounds(8, 16, 0, 0);
    Label29.SetBounds(8, 18, 0, 0);
    Label2.SetBounds(16, 32, 0, 0);
    ProgressBar1.SetBounds(16, 48, 313, 16);

    // The reading page: Memo1 is read-only, Button13 quits and Button12 goes on to the directory
    // page.
    Panel7.SetBounds(0, 0, 450, 313);
    Label13.SetBounds(8, 8, 0, 0);
    Label28.SetBounds(130, 8, 0, 0);
    Memo1.SetBounds(8, 24, 433, 249);
    Memo1.SetReadOnly(true);
    Button13.SetBounds(112, 280, 107, 25);
    Button12.SetBounds(224, 280, 97, 25);

    // The space page: Button11 quits and Button5 runs CheckSpaceForDefaultDirectory.
    Panel4.SetBounds(0, 0, 433, 120);
    GroupBox4.SetBounds(8, 6, 417, 105);
    Label8.SetBounds(16, 22, 0, 0);
    Label9.SetBounds(16, 43, 0, 0);
    Button11.SetBounds(16, 70, 97, 25);
    Button6.SetBounds(152, 70, 121, 25);
    Button5.SetBounds(280, 70, 123, 25);

    // The directory page. Edit1 and Button10 share the bottom row, stay hidden after ResetPages
    // and appear only through Button8.
    Panel5.SetBounds(0, 0, 401, 201);
    GroupBox5.SetBounds(8, 3, 385, 186);
    DirectoryListBox1.SetBounds(8, 22, 273, 97);
    DirectoryListBox1.SetItemHeight(16);
    DriveComboBox1.SetBounds(8, 124, 273, 19);
    Edit1.SetBounds(8, 153, 273, 21);
    Button7.SetBounds(288, 22, 89, 25);
    Button8.SetBounds(288, 48, 89, 25);
    Button15.SetBounds(288, 74, 89, 25);
    Button9.SetBounds(288, 100, 89, 25);
    Button10.SetBounds(288, 153, 89, 25);

    // The low-space notice, dismissed by Button14 together with Panel6.
    Panel8.SetBounds(0, 0, 313, 113);
    GroupBox7.SetBounds(8, 6, 297, 98);
    Image4.SetBounds(8, 14, 49, 49);
    Image4.SetTransparent(true);
    Label14.SetBounds(64, 19, 0, 0);
    Label15.SetBounds(64, 43, 0, 0);
    Button14.SetBounds(112, 63, 75, 25);
    Button14.SetCaption("Ok");

    // The gauge panel. With a 600-pixel form its top is 330, and it ends 93 pixels above the
    // form's bottom. Gauge1 and Gauge2 stand side by side, with Image2 and Image3 under them.
    Panel6.SetBounds(30, Height() - 270, 100, 177);
    GroupBox6.SetBounds(5, 2, 89, 166);
    Gauge1.SetBounds(8, 13, 33, 100);
    Gauge1.SetForeColor(ui::clBlue);
    Gauge2.SetBounds(48, 13, 33, 100);
    Gauge2.SetForeColor(ui::clLime);
    Image2.SetBounds(8, 117, 49, 41);
    Image2.SetTransparent(true);
    Image3.SetBounds(48, 117, 49, 49);
    Image3.SetTransparent(true);

    // Every page starts hidden. Panel3 is hidden only here, since ResetPages' list leaves it out.
    for (ui::TPanel* page : {&Panel10, &Panel3, &Panel9, &Panel1, &Panel7, &Panel4, &Panel5, &Panel8, &Panel6})
        page->Hide();
}

void TForm1::SetFonts()
{
    // The two heading labels on the background get large white and yellow fonts; the dialog labels
    // use smaller window-text and blue fonts.
    Label3.SetFont(LabelFont(-33, true, ui::clWhite));
    Label19.SetFont(LabelFont(-16, true, ui::clYellow));
    Label11.SetFont(LabelFont(-15, false, ui::clWhite));
    Label6.SetFont(LabelFont(-16, false, ui::clWindowText));
    Label7.SetFont(LabelFont(-17, false, ui::clBlue));
    Label13.SetFont(LabelFont(-11, true, ui::clWindowText));
    Label28.SetFont(LabelFont(-11, true, ui::clBlue));
}

void TForm1::SetPictures()
{
    // Each picture is drawn into whatever rectangle its image gives it, so stretching Image1 over
    // the form just redraws the gradient larger.
    Image1.SetPicture(BackgroundPicture());
    Image8.SetPicture(ExitPicture());
    Image5.SetPicture(WelcomePicture());
    Image7.SetPicture(ReadingPicture());
    Image4.SetPicture(LowSpacePicture());
    Image2.SetPicture(DiskPicture());
    Image3.SetPicture(InstallPicture());
}

// Every lambda captures this. The handlers belong to member controls, so they are used only while
// the form itself exists.
void TForm1::BindHandlers()
{
    OnCreate = [this](TControl* sender) { FormCreate(sender); };
    OnShow = [this](TControl* sender) { FormShow(sender); };
    ListBox1.OnKeyPress = [this](TControl* sender, char& key) { ListBox1KeyPress(sender, key); };
    Button16.OnClick = [this](TControl* sender) { Button16Click(sender); };
    Panel12.OnClick = [this](TControl* sender) { Panel12Click(sender); };
    Button3.OnClick = [this](TControl* sender) { Button3Click(sender); };
    Button4.OnClick = [this](TControl* sender) { Button4Click(sender); };
    Button12.OnClick = [this](TControl* sender) { Button12Click(sender); };
    Button13.OnClick = [this](TControl* sender) { Button13Click(sender); };
    Button5.OnClick = [this](TControl* sender) { Button5Click(sender); };
    Button6.OnClick = [this](TControl* sender) { Button6Click(sender); };
    Button11.OnClick = [this](TControl* sender) { Button11Click(sender); };
    Button7.OnClick = [this](TControl* sender) { Button7Click(sender); };
    Button8.OnClick = [this](TControl* sender) { Button8Click(sender); };
    Button10.OnClick = [this](TControl* sender) { Button10Click(sender); };
    Button15.OnClick = [this](TControl* sender) { Button15Click(sender); };
    DriveComboBox1.OnChange = [this](TControl* sender) { DriveComboBox1Change(sender); };
    Button9.OnClick = [this](TControl* sender) { Button9Click(sender); };
    Button14.OnClick = [this](TControl* sender) { Button14Click(sender); };
}

}  // namespace kovrin::setup
