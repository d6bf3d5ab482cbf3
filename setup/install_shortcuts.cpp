// The shortcut step of each installed entry: its Start-menu and desktop
// shortcuts and the uninstaller's, all pointing at the installed file and
// starting in its folder.
#include "application.h"
#include "install_engine.h"
#include "shell_folders.h"
#include "shell_link.h"
#include "shortcut_plan.h"
#include "wizard_form.h"

namespace kovrin::setup {

void TInstallEngine::MakeShortcuts(int32_t n, const std::string& dest, const std::string& dir)
{
    ui::Application.ProcessMessages();
    TShellLink link;
    for (const TShortcutToMake& shortcut : ShortcutsOfEntry(form_, n)) {
        link.SetTarget(dest, dir);
        if (shortcut.Place == TShortcutPlace::Desktop) {
            link.Save(ReadShellFolder("Desktop") + "\\" + shortcut.FileName);
            continue;
        }
        const std::string group = ReadShellFolder("Programs") + "\\" + form_.ProductTitle + "\\";
        // A group folder that cannot be made shows in no message; the save then fails silently too.
        if (!FolderExists(group)) CreateFolder(group);
        link.Save(group + shortcut.FileName);
    }
    record_->WriteShortcutKeys(form_, n);
}

}  // namespace kovrin::setup
