// The install engine: one run copies every package entry out of the plain
// data file into its folder, makes the entry's shortcuts, fills the
// installation record and shows its progress, in one of two target modes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "file_stream.h"
#include "install_record.h"
#include "system_folders.h"

namespace kovrin::setup {

class TForm1;

enum class TInstallMode {
    DefaultFolder,  // into TargetDir, from the proposed-folder page
    ChosenFolder,   // into the folder list's folder, from the chooser
};

class TInstallEngine {
public:
    TInstallEngine(TForm1& form, TInstallMode mode);
    // Every step up to the success message and the end of the program; a
    // failure escapes as an exception, with nothing of this run recorded.
    void Run();

private:
    void Start();
    void OpenDataFile();
    void BeginRecord();
    void InstallEntry(int32_t n);
    std::string DestinationFolder(int32_t n);
    void WalkFolders(const std::string& dir);
    void ShowProgressTexts(int32_t n, const std::string& dir, const std::string& dest);
    void CopyEntry(const TEntryRecord& entry, const std::string& dest);
    void MakeShortcuts(int32_t n, const std::string& dest, const std::string& dir);
    void Finish();

    bool ChosenMode() const { return mode_ == TInstallMode::ChosenFolder; }
    std::string ChosenFolderFile(const std::string& name) const;

    TForm1& form_;
    const TInstallMode mode_;
    std::string chosenFolder_;  // chosen-folder mode: the folder list's folder at the start
    std::string windowsDir_;
    TDriveSpace space_;
    int64_t totalWritten_ = 0;
    bool createDirWritten_ = false;
    std::unique_ptr<TFileStream> dataFile_;
    std::unique_ptr<TInstallRecord> record_;
};

}  // namespace kovrin::setup
