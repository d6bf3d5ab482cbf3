/*
 * Builds the shortcuts that entry n gets. First comes every Start-menu definition whose FileIndex
 * is n, then every desktop definition whose FileIndex is n, then the uninstaller's shortcut when
 * the package enables it. Definition keeps each definition's index in its own list.
 */
#include "shortcut_plan.h"

namespace kovrin {
namespace {

void AddDefinitionsOf(std::vector<TShortcutToMake>& shortcuts, TShortcutPlace place,
                      const std::vector<TShortcutRecord>& definitions, int32_t n)
{
    // Definitions are scanned in index order. Every definition that matches n adds one shortcut,
    // duplicates included.
    for (size_t i = 0; i < definitions.size(); ++i)
        if (definitions[i].FileIndex == n)
            shortcuts.push_back({place, static_cast<int32_t>(i), definitions[i].LinkName + ".lnk"});
}

}  // namespace

std::vector<TShortcutToMake> ShortcutsOfEntry(const TPackageDescription& description, int32_t n)
{
    std::vector<TShortcutToMake> shortcuts;
    AddDefinitionsOf(shortcuts, TShortcutPlace::StartMenu, description.ProgramFiles, n);
    AddDefinitionsOf(shortcuts, TShortcutPlace::Desktop, description.PlochaFiles, n);
    // Only this exact name: the uninstaller looks for its record beside "uninstaller.exe".
    const bool isUninstaller = n >= 0 && static_cast<size_t>(n) < description.ZaznamProg.size() &&
                               description.ZaznamProg[static_cast<size_t>(n)].EntryFileName == "uninstaller.exe";
    // The flag must be exactly "1". An n outside ZaznamProg was already turned into false above,
    // so it never indexes past the end.
    if (description.UninstallerShortcut == "1" && isUninstaller)
        shortcuts.push_back({TShortcutPlace::Uninstaller, 0, "uninstaller.lnk"});
    return shortcuts;
}

}  // namespace kovrin
