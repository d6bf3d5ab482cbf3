// The package description install.dat as the welcome page's yes button reads
// it: the wizard's fields, the entries and the three lists handed on to the
// install engine, the shortcuts and the installation record.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "big_ini_file.h"

namespace kovrin {

// One row of SuboryProjekt.
struct TEntryRecord {
    int32_t EntryIndex = 0;
    std::string EntryFileName;  // name part, at most 255 characters
    int32_t AdrZac = 0;         // first data position, 1-based, inclusive
    int32_t AdrKon = 0;         // last data position, inclusive
    std::string SubDir;         // folder part with its trailing "\" or ":", or empty
};

// A Start-menu (PF) or desktop (PL) shortcut definition; 0 and empty when
// either of its keys is missing or "?".
struct TShortcutRecord {
    int32_t FileIndex = 0;
    std::string LinkName;
};

// A name of section TMP; 0 and empty when its key is missing or "?".
struct TTempFileRecord {
    int32_t TempIndex = 0;
    std::string TempName;
};

enum class TEntryKind { ProgramFile, WindowsFolderFile, SystemFolderFile };

// What the wizard form keeps of the description, as fields of its own;
// DataMethod comes from the package trailer first, TargetDir is set later by
// the folder page. Texts are Windows-1250 bytes exactly as the file holds them.
struct TPackageDescription {
    std::string DataFileName;         // Meno
    std::string FullTitle;            // MenoTitul uncut, for the licence page's Label28
    std::string ProductTitle;         // first 30 characters of MenoTitul
    std::string DefDir;               // DefDir
    int32_t LastProgramIndex = 0;     // Pocet - 1
    int32_t WindowsFileCount = 0;     // WRP
    int32_t SystemFileCount = 0;      // WSP
    int32_t TempFileCount = 0;        // TMP
    int32_t EntryCount = 0;           // Pocet + WRP + WSP
    std::string ShowGauges;           // Task4; "1" shows the disk gauges
    std::string UninstallerShortcut;  // Task10; "1" makes uninstaller.lnk
    std::string RequiredMB;           // Task18, converted by the free-space checks
    std::string LicenceMode;          // Lic
    std::string DataMethod;           // "0", "1" or "2"
    bool Compressed = false;          // DataMethod "1" or "2"
    int32_t LicencePage = 0;          // 1 when Lic is exactly "licencia"
    int32_t DataFileSize = 0;         // AdrKon of the last entry; 0 without entries
    std::string TargetDir;            // SubDir of the last entry; untouched without entries

    std::vector<TEntryRecord> ZaznamProg;
    std::vector<TShortcutRecord> ProgramFiles;  // Start menu
    std::vector<TShortcutRecord> PlochaFiles;   // desktop
    std::vector<TTempFileRecord> TempFiles;
};

// How the reading page follows the reader; either hook may be left empty.
struct TDescriptionReadProgress {
    // Lets pending window messages run: before each shortcut definition, each
    // TMP name and each entry, and after each entry is shown.
    std::function<void()> ProcessMessages;
    // Entry n has been read; the page shows n and the name part + "...".
    std::function<void(int32_t n, const std::string& entryFileName)> EntryRead;
};

// install.dat in the program's folder when it exists, else the copy in the
// temporary folder when that exists; nothing when neither does. Both folders
// end with a backslash (or are empty).
std::optional<std::string> FindPackageDescription(const std::string& programFolder,
                                                  const std::string& tempDir);

// Fills description from ini in the order the wizard has always read it, so a
// failure leaves the fields before it set and the rest as they were. The
// lists are rebuilt from scratch.
// Raises EConvertError for a count, a shortcut's entry number or a data
// position that is no integer (a missing AdrZac/AdrKon included), and
// ERangeError for counts that give no valid number of entries.
void ReadPackageDescription(const TBigIniFile& ini, TPackageDescription& description,
                            const TDescriptionReadProgress& progress = {});

// Kind of entry n (0 <= n < EntryCount), from the counts alone.
TEntryKind EntryKindOf(const TPackageDescription& description, int32_t n);

}  // namespace kovrin
