/*
 * Collects the installation record's key writes in memory and hands them to the INI object only at
 * Commit. Each Write method turns one engine step into section, key and value triples through Put.
 * WriteShortcutKeys takes its rows from ShortcutsOfEntry and groups them by place.
 * WriteCreatedFolder keeps the running folder count that WriteTotals writes as PathCount, so the
 * totals must follow the last folder walk. Commit replays the queue in the order of the calls and
 * saves only when the INI object reports a change.
 */
#include "install_record.h"

#include "shortcut_plan.h"

namespace kovrin {

std::string ProgramDateText(const std::string& date, const std::string& time)
{
    // The literal " " after the time adds a second blank, so two blanks stand between the time and
    // the closing part.
    return "<CREATED " + date + " " + time + " " + " width Kovrin v 1.3>";
}

TInstallRecord::TInstallRecord(std::string path) : ini_(std::move(path)) {}

TInstallRecord::~TInstallRecord() = default;

void TInstallRecord::Put(std::string section, std::string key, std::string value)
{
    pending_.push_back({std::move(section), std::move(key), std::move(value)});
}

void TInstallRecord::WriteHeader(const std::string& programDate, const std::string& productTitle)
{
    Put("FROM", "ProgramDate", programDate);
    Put("FROM", "ProgramName", productTitle);
}

void TInstallRecord::WriteChosenFolder(const std::string& folder) { Put("DefDir", "Path", folder); }

void TInstallRecord::WriteCreatedChosenFolder(const std::string& newDirPath)
{
    Put("CreateDir", "NewDir", newDirPath);
}

void TInstallRecord::WriteInstalledFile(int32_t n, const std::string& dest)
{
    Put("CopyPrg", "Path" + std::to_string(n), dest);
}

int32_t TInstallRecord::WriteCreatedFolder(const std::string& folder)
{
    // The count is raised before it is used, so the keys run Path1, Path2 and so on, and the
    // returned k equals CreatedFolderCount afterwards.
    ++createdFolders_;
    Put("NewPath", "Path" + std::to_string(createdFolders_), folder);
    return createdFolders_;
}

void TInstallRecord::WriteShortcutKeys(const TPackageDescription& description, int32_t n)
{
    const std::vector<TShortcutToMake> shortcuts = ShortcutsOfEntry(description, n);
    // writeEach picks out one place while keeping the order ShortcutsOfEntry gives. The groups
    // therefore always come out Start menu, desktop, uninstaller, whatever order the list holds.
    auto writeEach = [&](TShortcutPlace place, auto write) {
        for (const TShortcutToMake& shortcut : shortcuts)
            if (shortcut.Place == place) write(shortcut);
    };
    writeEach(TShortcutPlace::StartMenu, [&](const TShortcutToMake& shortcut) {
        Put("PRF", std::to_string(shortcut.Definition), "\\" + shortcut.FileName);
        Put("PRFF", std::to_string(shortcut.Definition), description.ProductTitle);
    });
    // PC holds the number of all Start-menu definitions in the package, not only those of entry n,
    // and it is written even when entry n has none.
    Put("PRFP", "PC", std::to_string(description.ProgramFiles.size()));
    writeEach(TShortcutPlace::Desktop, [&](const TShortcutToMake& shortcut) {
        Put("PLF", std::to_string(shortcut.Definition), "\\" + shortcut.FileName);
    });
    Put("PLFP", "PC", std::to_string(description.PlochaFiles.size()));
    writeEach(TShortcutPlace::Uninstaller, [&](const TShortcutToMake& shortcut) {
        // Every uninstaller shortcut uses the same fixed key "0".
        Put("PRLG", "0", shortcut.FileName);
        Put("PRLFF", "0", description.ProductTitle);
    });
}

void TInstallRecord::WriteTotals(int32_t entryCount, const std::vector<TTempFileRecord>& tempFiles)
{
    Put("PathCount", "Count", std::to_string(createdFolders_));
    Put("SUM", "All", std::to_string(entryCount));
    // TMP keys are numbered by list position from 0, so a record left empty for a missing name
    // still takes its number, with an empty value.
    for (size_t i = 0; i < tempFiles.size(); ++i)
        Put("TMP", std::to_string(i), tempFiles[i].TempName);
}

void TInstallRecord::Commit()
{
    for (const Write& w : pending_)
        ini_.WriteString(w.section, w.key, w.value);
    // The queue is emptied before saving, so after a failed Save a second Commit has no queued
    // writes to replay.
    pending_.clear();
    // Nothing is saved when the replayed writes left the loaded content unchanged.
    if (!ini_.Modified())
        return;
    try {
        ini_.Save();
    } catch (...) {
        // A failed run writes nothing, not even when the record is freed.
        ini_.ForgetChanges();
        throw;
    }
}

}  // namespace kovrin
