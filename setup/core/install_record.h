// The installation record uninstall.log as the install engine fills it: one
// method per kind of key, called as the engine reaches each step, and one
// Commit at the end of a successful run that puts the record on disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "big_ini_file.h"
#include "package_description.h"

namespace kovrin {

// The FROM ProgramDate text for a start date and a header time, both already
// in the user's regional format.
std::string ProgramDateText(const std::string& date, const std::string& time);

class TInstallRecord {
public:
    // Loads a record that already lies at path, so that keys this run does
    // not write survive; a missing one starts empty. An existing record that
    // cannot be read raises EStreamError here, before anything is installed.
    explicit TInstallRecord(std::string path);
    TInstallRecord(const TInstallRecord&) = delete;
    TInstallRecord& operator=(const TInstallRecord&) = delete;
    ~TInstallRecord();

    // Step 3: FROM ProgramDate, FROM ProgramName.
    void WriteHeader(const std::string& programDate, const std::string& productTitle);
    // Step 3, chosen-folder mode: DefDir Path, the folder as the folder list gives it.
    void WriteChosenFolder(const std::string& folder);
    // Chosen-folder mode, first program file, when a folder was made there: CreateDir NewDir.
    void WriteCreatedChosenFolder(const std::string& newDirPath);
    // CopyPrg Path<n>: the full path of entry n's installed file.
    void WriteInstalledFile(int32_t n, const std::string& dest);
    // NewPath Path<k> for the k-th folder the folder walks created (k from 1);
    // returns k.
    int32_t WriteCreatedFolder(const std::string& folder);
    int32_t CreatedFolderCount() const { return createdFolders_; }

    // The shortcut keys of entry n once its shortcuts are made: PRF/PRFF of
    // every Start-menu definition pointing at it, PRFP PC, PLF of every such
    // desktop definition, PLFP PC, and PRLG/PRLFF for the uninstaller.
    void WriteShortcutKeys(const TPackageDescription& description, int32_t n);

    // Step 5: PathCount Count, SUM All and the TMP names in order.
    void WriteTotals(int32_t entryCount, const std::vector<TTempFileRecord>& tempFiles);

    // Puts the record on disk in one piece, only when a line was added or
    // changed; raises EIniSaveError and leaves an old record as it was when
    // that fails. Without a Commit (a failed run) nothing of this run is
    // ever written.
    void Commit();

private:
    struct Write {
        std::string section;
        std::string key;
        std::string value;
    };

    void Put(std::string section, std::string key, std::string value);

    // Writes wait here until Commit: the INI object writes itself back when
    // freed, and a failed run must leave the file alone.
    TBigIniFile ini_;
    std::vector<Write> pending_;
    int32_t createdFolders_ = 0;
};

}  // namespace kovrin
