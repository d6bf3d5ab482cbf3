// The install engine's steps, in the order a run takes them.
#include "install_engine.h"

#include "application.h"
#include "colors.h"
#include "data_preparation.h"
#include "install_steps.h"
#include "message_box.h"
#include "os_file.h"
#include "regional_formats.h"
#include "wizard_form.h"

namespace kovrin::setup {

using ui::Application;

namespace {

// The installation record's file name. It goes into TargetDir in default mode and into the chosen
// folder in chosen mode.
constexpr const char* kRecordName = "uninstall.log";

// Exactly one backslash between folder and name.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    // "C:\App\" and "C:\App" joined with "a.exe" both give "C:\App\a.exe".
    if (!folder.empty() && folder.back() == '\\') return folder + name;
    return folder + "\\" + name;
}

}  // namespace

TInstallEngine::TInstallEngine(TForm1& form, TInstallMode mode) : form_(form), mode_(mode) {}

// The order matters. Start fixes the chosen folder and the space snapshot, OpenDataFile positions
// the stream, and BeginRecord creates record_, which every later step writes to. Entries then go
// strictly in index order, because CopyEntry reads the data file sequentially without seeking.
void TInstallEngine::Run()
{
    // Refused before the first folder or file exists, so nothing is left behind.
    if (const int32_t escaping = FirstEscapingEntry(form_); escaping >= 0)
        throw EStreamError("Entry " + std::to_string(escaping) + " would leave its folder");
    Start();
    OpenDataFile();
    BeginRecord();
    const auto count = static_cast<int32_t>(form_.ZaznamProg.size());
    for (int32_t n = 0; n < count; ++n) InstallEntry(n);
    // The totals and Finish's Commit are reached only when every entry succeeded. Any exception
    // from an entry skips both.
    record_->WriteTotals(count, form_.TempFiles);
    Finish();
}

void TInstallEngine::Start()
{
    Application.ProcessMessages();
    // The folder is read once. Changing the list later does not move this run.
    if (ChosenMode()) chosenFolder_ = form_.DirectoryListBox1.Directory();
    // This is a snapshot. CopyEntry lowers Free by each written chunk to drive Gauge1 without
    // asking the drive again.
    space_ = CurrentDriveSpace();
    form_.PrepareGaugePanel();
    windowsDir_ = form_.GetWindowsDir();
    if (form_.ShowGauges == "1") {
        form_.Gauge1.SetForeColor(ui::clBlue);
        form_.Panel6.SetBounds(30, form_.Height() - 270, form_.Panel6.Width(), form_.Panel6.Height());
        form_.Panel6.Show();
    }
    form_.Panel1.SetBounds(form_.Width() / 2 - 180, form_.Height() / 2 - 57, form_.Panel1.Width(),
                           form_.Panel1.Height());
}

void TInstallEngine::OpenDataFile()
{
    SetCurrentFolder(form_.StartDir);
    Application.ProcessMessages();
    dataFile_ = std::make_unique<TFileStream>(
        PlainDataFilePath(form_.DataMethod, form_.ExternalPackage, form_.TempDir, form_.DataFileName), fmOpenRead);
    // AdrZac counts from 1, so the stream position set below is one less. A first entry at AdrZac
    // 101 starts reading at offset 100.
    Application.ProcessMessages();
    // The licence text in front of the first entry is skipped; from here on
    // the file is read strictly in sequence.
    if (!form_.ZaznamProg.empty()) dataFile_->SetPosition(int64_t(form_.ZaznamProg.front().AdrZac) - 1);
    form_.Gauge2.SetProgress(0);
}

std::string TInstallEngine::ChosenFolderFile(const std::string& name) const
{
    return JoinPath(chosenFolder_, name);
}

void TInstallEngine::BeginRecord()
{
    // The date is taken before the record file opens. The time is added only afterwards.
    const std::string startDate = ShortDateText();
    Application.ProcessMessages();
    if (ChosenMode()) SetCurrentFolder(chosenFolder_);
    record_ = std::make_unique<TInstallRecord>(ChosenMode() ? ChosenFolderFile(kRecordName)
                                                            : form_.TargetDir + kRecordName);
    const std::string programDate = ProgramDateText(startDate, LongTimeText());
    // In default mode the window caption shows the same text as the record header.
    if (!ChosenMode()) form_.SetCaption(programDate);
    record_->WriteHeader(programDate, form_.ProductTitle);
    if (ChosenMode()) record_->WriteChosenFolder(chosenFolder_);
    form_.Panel1.Show();
}

void TInstallEngine::InstallEntry(int32_t n)
{
    Application.ProcessMessages();
    const TEntryRecord& entry = form_.ZaznamProg[size_t(n)];
    // DestinationFolder runs before the copy because it writes the entry's record line and creates
    // any missing folders.
    const std::string dir = DestinationFolder(n);
    const std::string dest = JoinPath(dir, entry.EntryFileName);
    ShowProgressTexts(n, dir, dest);
    CopyEntry(entry, dest);
    MakeShortcuts(n, dest, dir);
}

std::string TInstallEngine::DestinationFolder(int32_t n)
{
    Application.ProcessMessages();
    const TEntryRecord& entry = form_.ZaznamProg[size_t(n)];
    // Windows-folder and system-folder entries return here in both modes. They never walk or
    // create folders.
    switch (EntryKindOf(form_, n)) {
    case TEntryKind::ProgramFile:
        break;
    case TEntryKind::WindowsFolderFile:
        record_->WriteInstalledFile(n, JoinPath(windowsDir_, entry.EntryFileName));
        return windowsDir_;
    case TEntryKind::SystemFolderFile: {
        const std::string dir = SystemFolderFor(windowsDir_, FolderExists);
        record_->WriteInstalledFile(n, JoinPath(dir, entry.EntryFileName));
        return dir;
    }
    }
    // In default mode the record line is written before the folder walk. In chosen mode it comes
    // after the walk.
    if (!ChosenMode()) {
        const std::string dir = form_.TargetDir + entry.SubDir;
        record_->WriteInstalledFile(n, JoinPath(dir, entry.EntryFileName));
        if (!FolderExists(dir)) WalkFolders(dir);
        return dir;
    }
    SetCurrentFolder(chosenFolder_);
    Application.ProcessMessages();
    // createDirWritten_ keeps the NewDirPath line to at most one write, on the first program-file
    // entry. It is skipped entirely when NewDirPath is empty.
    if (!createDirWritten_ && !form_.NewDirPath.empty()) record_->WriteCreatedChosenFolder(form_.NewDirPath);
    createDirWritten_ = true;
    const std::string dir = ChosenFolderFile(entry.SubDir);
    if (!FolderExists(dir)) WalkFolders(dir);
    record_->WriteInstalledFile(n, JoinPath(dir, entry.EntryFileName));
    return dir;
}

void TInstallEngine::WalkFolders(const std::string& dir)
{
    bool lastCreationFailed = false;
    for (const std::string& prefix : FolderPrefixes(dir)) {
        // Prefixes that already exist are skipped. A created prefix is recorded, while a failed
        // one shows a message and the walk continues.
        if (FolderExists(prefix)) continue;
        Application.ProcessMessages();
        // This holds only the outcome of the last attempted prefix. An earlier failure followed by
        // a success leaves it false.
        lastCreationFailed = !ForceDirectories(prefix);
        if (lastCreationFailed)
            ui::ShowMessage(form_.MsgNoDir + " " + prefix);
        else
            record_->WriteCreatedFolder(prefix);
    }
    // In chosen mode, a failure of the last attempt adds a second, bare message.
    if (ChosenMode() && lastCreationFailed) ui::ShowMessage(form_.MsgNoDir);
}

void TInstallEngine::ShowProgressTexts(int32_t n, const std::string& dir, const std::string& dest)
{
    const TEntryRecord& entry = form_.ZaznamProg[size_t(n)];
    const bool programFile = EntryKindOf(form_, n) == TEntryKind::ProgramFile;
    form_.Label20.Show();
    // Default mode always enters dir, while chosen mode enters it only for program files. A folder
    // that cannot be entered aborts the whole run.
    if (!ChosenMode() || programFile) {
        if (!SetCurrentFolder(dir)) throw EStreamError("Cannot open the folder " + dir);
        Application.ProcessMessages();
    }
    if (!ChosenMode())
        form_.Label2.SetCaption(entry.EntryFileName.size() <= 50 ? entry.EntryFileName : ShortenedToFifty(dest));
    else
        form_.Label2.SetCaption(programFile ? ShortenedToFifty(dest) : dest);
    form_.Label20.SetCaption(EntryCounterText(n, static_cast<int32_t>(form_.ZaznamProg.size())));
}

void TInstallEngine::CopyEntry(const TEntryRecord& entry, const std::string& dest)
{
    // Refused as Windows refuses it, also where the user may write anything.
    if (os::IsReadOnly(dest)) throw EStreamError("Cannot create file " + dest);
    TFileStream target(dest, fmCreate);
    Application.ProcessMessages();
    // AdrKon is inclusive. An entry at 101..300 is 200 bytes long.
    const int32_t currentSize = entry.AdrKon - entry.AdrZac + 1;
    const TChunkPlan plan = ChunkPlanFor(currentSize);
    std::vector<char>& buffer = form_.CopyBuffer;
    form_.ProgressBar1.SetRange(0, 100);
    for (int32_t i = 1; i <= plan.Chunks; ++i) {
        // The file percent comes from i whole chunks of kCopyChunkSize and is computed before the
        // chunk is read.
        const int32_t filePercent = PercentDone(int64_t(i) * kCopyChunkSize, currentSize);
        Application.ProcessMessagesNowAndThen();
        form_.ProgressBar1.SetPosition(filePercent);
        // The overall gauge moves before the chunk in default mode, and after it in chosen mode.
        if (!ChosenMode()) form_.Gauge2.SetProgress(PercentDone(totalWritten_, form_.DataFileSize));
        const int32_t asked = plan.SizeOf(i);
        const int32_t got = dataFile_->Read(buffer.data(), asked);
        // A data file shorter than its entries' positions is a damaged package.
        if (got != asked) throw EStreamError("The data file ends before entry " + entry.EntryFileName);
        Application.ProcessMessagesNowAndThen();
        const int32_t put = target.Write(buffer.data(), got);
        // The written bytes are counted before the short-write check, so a partial write still
        // lowers the free-space figure.
        totalWritten_ += put;
        space_.Free -= put;
        if (put != got) throw EStreamError("Cannot write " + dest);
        form_.Gauge1.SetProgress(DiskUsedPercent(space_.Free, space_.Total));
        form_.ProgressBar1.SetPosition(filePercent);
        if (ChosenMode()) form_.Gauge2.SetProgress(PercentDone(totalWritten_, form_.DataFileSize));
    }
}

void TInstallEngine::Finish()
{
    // The record is committed and closed, and the data stream is released, before DeleteTempFiles
    // runs.
    record_->Commit();
    record_.reset();
    dataFile_.reset();
    form_.Gauge2.SetProgress(100);
    form_.DeleteTempFiles();
    form_.Panel1.Hide();
    ui::ShowMessage(form_.MsgSuccess);
    form_.Close();
}

void TForm1::InstallToDefaultDirectory() { RunInstallEngine(TInstallMode::DefaultFolder); }

void TForm1::InstallToChosenDirectory() { RunInstallEngine(TInstallMode::ChosenFolder); }

void TForm1::RunInstallEngine(TInstallMode mode)
{
    try {
        // A fresh engine per run, so totalWritten_ and createDirWritten_ start at zero.
        TInstallEngine(*this, mode).Run();
    } catch (...) {
        FailCorrupted();
    }
}

void TForm1::PrepareGaugePanel()
{
    Panel6.Hide();
    GroupBox6.SetBounds(GroupBox6.Left(), GroupBox6.Top(), 89, GroupBox6.Height());
    Panel6.SetBounds(Panel6.Left(), Panel6.Top(), 100, Panel6.Height());
    Image2.Show();
    Image3.Show();
    Gauge2.Show();
    // Panel6 stays visible only when ShowGauges is exactly "1". Start then moves it and shows it
    // again.
    Panel6.SetVisible(ShowGauges == "1");
}

// Adds a trailing backslash, so JoinPath adds none when joining onto it.
std::string TForm1::GetWindowsDir() { return WindowsFolder() + "\\"; }

}  // namespace kovrin::setup
