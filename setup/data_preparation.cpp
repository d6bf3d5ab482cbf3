// The welcome page's yes button: the description, the plain data file, the
// licence text and the page that follows.
#include <windows.h>

#include "application.h"
#include "data_preparation.h"
#include "file_stream.h"
#include "message_box.h"
#include "os_file.h"
#include "system_folders.h"
#include "wizard_form.h"

namespace kovrin::setup {

using ui::Application;

namespace {

constexpr const char* kLicenceFileName = "Licencia.txt";
TLanguage LanguageOfCode(const std::string& code)
{
    if (code == "1") return TLanguage::Slovak;
    if (code == "2") return TLanguage::Czech;
    return TLanguage::English;
}

}  // namespace

void TForm1::Button3Click(TControl*)
{
    LoadPackageDescription();
    if (Application.Terminated()) return;
    Label29.SetCaption(LanguageTexts(LanguageOfCode(LanguageCode)).Label29Prefix + DataFileName);
    Application.ProcessMessages();
    if (Compressed) {
        if (!ExternalPackage) {
            Application.ProcessMessages();
            CopyEmbeddedData();
        }
        // Decoding LZRW1-KH blocks and PowerArc streams into the plain data
        // file is not wired in yet: such a package takes the decoding step's
        // failure path, which deletes no temporary file.
        ui::ShowMessage(CorruptedMessage(LanguageCode));
        Close();
        return;
    }
    if (!ExternalPackage) {
        Application.ProcessMessages();
        CopyEmbeddedData();
    }
    LoadLicenceText();
    if (Application.Terminated()) return;
    Application.ProcessMessages();
    if (LicencePage == 1) {
        Panel3.Hide();
        Panel7.SetBounds(CenterX() - 218, CenterY() - 150, Panel7.Width(), Panel7.Height());
        Application.ProcessMessages();
        Panel7.Show();
        return;
    }
    ShowDirectoryPage();
}

void TForm1::CopyEmbeddedData()
{
    Label29.Hide();
    Label31.Show();
    Panel1.SetBounds(CenterX() - 180, CenterY() - 57, Panel1.Width(), Panel1.Height());
    Panel1.Show();
    ProgressBar1.SetPosition(0);
    // No failure handler: a failure here reaches the default error box and
    // the progress page stays on screen.
    if (DataMethod == "2" || DataMethod == "0") {
        {
            TFileStream program(ExePath, fmOpenRead);
            TFileStream copy(TempDir + kEmbeddedDataCopyName, fmOpenWrite);
            program.SetPosition(DataStart);
            CopyInChunks(program, copy, int64_t(DataEnd) - DataStart, CopyBuffer,
                         [this](int64_t chunk, int64_t chunks) {
                             Application.ProcessMessagesNowAndThen();
                             ProgressBar1.SetPosition(PercentDone(chunk, chunks));
                         });
        }
        Application.ProcessMessages();
    }
    Label31.Hide();
    Label29.Show();
    Panel1.Hide();
    ProgressBar1.SetPosition(0);
}

void TForm1::LoadLicenceText()
{
    try {
        SetCurrentFolder(StartDir);
        if (ZaznamProg.empty()) throw ELicenceError("The package has no entries");
        const std::string licenceFile = TempDir + kLicenceFileName;
        {
            const std::string dataFile = PlainDataFilePath(DataMethod, ExternalPackage, TempDir, DataFileName);
            TFileStream data(dataFile, fmOpenRead);
            TFileStream licence(licenceFile, fmCreate);
            Application.ProcessMessages();
            // Byte by byte, with no system call per byte.
            CopyLicenceText(data, licence, ZaznamProg[0].AdrZac, [] { Application.ProcessMessagesNowAndThen(); });
        }
        std::string text;
        {
            TFileStream licence(licenceFile, fmOpenRead);
            text.resize(static_cast<size_t>(licence.Size()));
            licence.ReadBuffer(text.data(), static_cast<int32_t>(text.size()));
        }
        Memo1.SetText(AdjustLineBreaks(text));
        os::RemoveFile(licenceFile);
    } catch (...) {
        FailCorrupted();
    }
}

}  // namespace kovrin::setup
