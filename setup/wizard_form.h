// The setup wizard's form: its controls, its state and its handlers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "button.h"
#include "directory_list_box.h"
#include "drive_combo_box.h"
#include "edit.h"
#include "form.h"
#include "gauge.h"
#include "group_box.h"
#include "image.h"
#include "label.h"
#include "language_texts.h"
#include "list_box.h"
#include "memo.h"
#include "package_description.h"
#include "panel.h"
#include "progress_bar.h"

namespace kovrin::setup {

using ui::TControl;

// Only the name is declared here, which is enough for RunInstallEngine to take a mode by value;
// code that names a particular mode needs the full definition with its enumerators.
enum class TInstallMode;

// The description read at the yes button lives in the form as its own fields.
class TForm1 : public ui::TForm, public TPackageDescription {
public:
    TForm1();

    // Controls, each parent before the controls it holds; later ones lie above.
    ui::TImage Image1{this, "Image1"};
    ui::TLabel Label3{this, "Label3"};
    ui::TLabel Label19{this, "Label19"};
    ui::TLabel Label11{this, "Label11"};

    // Members are built in declaration order and destroyed in reverse, so each panel or group box
    // is built before the controls that take its address and is destroyed after them; moving a
    // child above its parent in this list would hand it a parent that is not yet built.
    ui::TPanel Panel10{this, "Panel10"};
    ui::TLabel Label30{&Panel10, "Label30"};
    ui::TListBox ListBox1{&Panel10, "ListBox1"};
    ui::TButton Button16{&Panel10, "Button16"};
    ui::TPanel Panel12{&Panel10, "Panel12"};
    ui::TImage Image8{&Panel12, "Image8"};

    ui::TPanel Panel3{this, "Panel3"};
    ui::TGroupBox GroupBox3{&Panel3, "GroupBox3"};
    ui::TImage Image5{&GroupBox3, "Image5"};
    ui::TLabel Label6{&GroupBox3, "Label6"};
    ui::TLabel Label7{&GroupBox3, "Label7"};
    ui::TButton Button4{&GroupBox3, "Button4"};
    ui::TButton Button3{&GroupBox3, "Button3"};

    ui::TPanel Panel9{this, "Panel9"};
    ui::TImage Image7{&Panel9, "Image7"};
    ui::TLabel Label17{&Panel9, "Label17"};
    ui::TLabel Label18{&Panel9, "Label18"};
    ui::TLabel Label16{&Panel9, "Label16"};

    ui::TPanel Panel1{this, "Panel1"};
    ui::TGroupBox GroupBox1{&Panel1, "GroupBox1"};
    ui::TLabel Label1{&GroupBox1, "Label1"};
    ui::TLabel Label20{&GroupBox1, "Label20"};
    ui::TLabel Label31{&GroupBox1, "Label31"};
    ui::TLabel Label29{&GroupBox1, "Label29"};
    ui::TLabel Label2{&GroupBox1, "Label2"};
    ui::TProgressBar ProgressBar1{&GroupBox1, "ProgressBar1"};

    ui::TPanel Panel7{this, "Panel7"};
    ui::TLabel Label13{&Panel7, "Label13"};
    ui::TLabel Label28{&Panel7, "Label28"};
    ui::TMemo Memo1{&Panel7, "Memo1"};
    ui::TButton Button13{&Panel7, "Button13"};
    ui::TButton Button12{&Panel7, "Button12"};

    ui::TPanel Panel4{this, "Panel4"};
    ui::TGroupBox GroupBox4{&Panel4, "GroupBox4"};
    ui::TLabel Label8{&GroupBox4, "Label8"};
    ui::TLabel Label9{&GroupBox4, "Label9"};
    ui::TButton Button11{&GroupBox4, "Button11"};
    ui::TButton Button6{&GroupBox4, "Button6"};
    ui::TButton Button5{&GroupBox4, "Button5"};

    ui::TPanel Panel5{this, "Panel5"};
    ui::TGroupBox GroupBox5{&Panel5, "GroupBox5"};
    ui::TDirectoryListBox DirectoryListBox1{&GroupBox5, "DirectoryListBox1"};
    ui::TDriveComboBox DriveComboBox1{&GroupBox5, "DriveComboBox1"};
    ui::TEdit Edit1{&GroupBox5, "Edit1"};
    ui::TButton Button7{&GroupBox5, "Button7"};
    ui::TButton Button8{&GroupBox5, "Button8"};
    ui::TButton Button15{&GroupBox5, "Button15"};
    ui::TButton Button9{&GroupBox5, "Button9"};
    ui::TButton Button10{&GroupBox5, "Button10"};

    ui::TPanel Panel8{this, "Panel8"};
    ui::TGroupBox GroupBox7{&Panel8, "GroupBox7"};
    ui::TImage Image4{&GroupBox7, "Image4"};
    ui::TLabel Label14{&GroupBox7, "Label14"};
    ui::TLabel Label15{&GroupBox7, "Label15"};
    ui::TButton Button14{&GroupBox7, "Button14"};

    ui::TPanel Panel6{this, "Panel6"};
    ui::TGroupBox GroupBox6{&Panel6, "GroupBox6"};
    ui::TGauge Gauge1{&GroupBox6, "Gauge1"};
    ui::TGauge Gauge2{&GroupBox6, "Gauge2"};
    ui::TImage Image2{&GroupBox6, "Image2"};
    ui::TImage Image3{&GroupBox6, "Image3"};

    // Start-up.
    void FormCreate(TControl* Sender);
    void FormShow(TControl* Sender);
    void CheckPackageTrailer();
    std::string GetTempDirectory();
    void ExtractPackageDescription();

    // Pages and navigation.
    void ResetPages();
    void StartWizard();
    // The proposed-folder page, with the folder lists pointed at drive C.
    void ShowDirectoryPage();
    // Key comes by reference, so the handler can change the key the list box goes on to see.
    void ListBox1KeyPress(TControl* Sender, char& Key);
    void Button16Click(TControl* Sender);
    void Panel12Click(TControl* Sender);
    void Button3Click(TControl* Sender);
    void Button4Click(TControl* Sender);
    void Button12Click(TControl* Sender);
    void Button13Click(TControl* Sender);
    void Button5Click(TControl* Sender);
    void Button6Click(TControl* Sender);
    void Button11Click(TControl* Sender);
    void Button7Click(TControl* Sender);
    void Button8Click(TControl* Sender);
    void Button10Click(TControl* Sender);
    void Button15Click(TControl* Sender);
    void DriveComboBox1Change(TControl* Sender);
    void Button9Click(TControl* Sender);
    void Button14Click(TControl* Sender);

    // Languages.
    void SetLanguageSlovak();
    void SetLanguageCzech();
    void SetLanguageEnglish();
    void ShowCreditLine();
    void ApplyLanguageChoice();

    // Reading the description and preparing the data file.
    void LoadPackageDescription();
    void CopyEmbeddedData();
    void LoadLicenceText();

    // Temporary files.
    void DeleteTempFiles();

    // The free-space check of the proposed folder and the installation.
    void CheckSpaceForDefaultDirectory();
    // requiredBytes is 64-bit, so byte counts above 2147483647 fit in it, while used is only
    // 32-bit.
    void ShowLowSpace(int64_t requiredBytes, int32_t used);
    void AcceptDefaultDirectory();
    void InstallToDefaultDirectory();
    void InstallToChosenDirectory();
    void PrepareGaugePanel();
    std::string GetWindowsDir();

    // State of the run.
    std::string LanguageCode;
    std::string LanguageItem;
    std::string LangSK;
    std::string LangCZ;
    std::string LangEN;
    std::string MsgFailed;
    std::string MsgNoDir;
    std::string MsgSuccess;
    std::string MsgCredit;
    std::string StartDir;
    // Both start false, so anything that reads them before they are set sees false.
    bool ExternalPackage = false;
    bool TrailerValid = false;
    std::string TempDir;
    std::string ExePath;
    // These are 32-bit signed, so any offset or length kept here tops out at 2147483647 bytes; all
    // five start at 0.
    int32_t DataStart = 0;
    int32_t DataEnd = 0;
    int32_t DataLength = 0;
    int32_t DescStart = 0;
    int32_t DescLength = 0;
    // Empty until something sizes it; the vector owns its storage, which goes away with the form.
    std::vector<char> CopyBuffer;
    std::string NewDirPath;  // the folder the chooser made with "Create and set"

private:
    // Private helpers called from the form's own code; none of them takes a Sender, so they are
    // not bound as event handlers.
    void LayOutControls();
    void SetFonts();
    void SetPictures();
    void BindHandlers();
    // The texts are taken by const reference, so no copy of the language table is made for each
    // switch.
    void ApplyLanguageTexts(const TLanguageTexts& texts);
    // Chooses TempDir; false when the program has been ended.
    bool ChooseTempDirectory();
    // The target path is taken by const reference and is only read.
    void CopyPackageDescription(const std::string& target);
    // Deletes the temporary files, reports the failure in the current
    // language and ends the program.
    void FailCorrupted();
    void RunInstallEngine(TInstallMode mode);
    // Integer halves of the form's current size, rounded down: a width of 641 gives 320. Both are
    // recomputed on every call, so they follow a resize.
    int CenterX() const { return Width() / 2; }
    int CenterY() const { return Height() / 2; }
};

// Declared here so every file that includes this header can reach the one form through a shared
// pointer; the declaration alone creates no form.
extern TForm1* Form1;

}  // namespace kovrin::setup
