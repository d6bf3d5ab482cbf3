// Which shortcuts an installed entry gets, in the order they are made and
// recorded: its Start-menu definitions, its desktop definitions, then the
// uninstaller's own Start-menu shortcut.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "package_description.h"

namespace kovrin {

enum class TShortcutPlace { StartMenu, Desktop, Uninstaller };

struct TShortcutToMake {
    TShortcutPlace Place = TShortcutPlace::StartMenu;
    int32_t Definition = 0;  // index in ProgramFiles or PlochaFiles; 0 for the uninstaller
    std::string FileName;    // the shortcut file's name, ".lnk" included
};

std::vector<TShortcutToMake> ShortcutsOfEntry(const TPackageDescription& description, int32_t n);

}  // namespace kovrin
