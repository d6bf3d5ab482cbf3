// The proposed folder's free-space check, the low-space display it shares
// with the chooser, and the start of the installation into that folder.
#include "application.h"
#include "colors.h"
#include "install_steps.h"
#include "space_check.h"
#include "system_folders.h"
#include "wizard_form.h"

namespace kovrin::setup {

using ui::Application;

void TForm1::CheckSpaceForDefaultDirectory()
{
    Application.ProcessMessages();
    const int64_t requiredBytes = DefaultFolderRequirement(RequiredMB, DataFileSize);
    Application.ProcessMessages();
    const TDriveSpace space = CurrentDriveSpace();
    const int32_t used = DiskUsedPercent(space.Free, space.Total);
    ProgressBar1.SetPosition(0);
    if (!DefaultFolderHasRoom(requiredBytes, space.Free, DataFileSize)) {
        ShowLowSpace(requiredBytes, used);
        return;
    }
    Application.ProcessMessages();
    AcceptDefaultDirectory();
}

void TForm1::ShowLowSpace(int64_t requiredBytes, int32_t used)
{
    Gauge1.Show();
    Gauge2.Hide();
    Image2.Show();
    Image3.Hide();
    GroupBox6.SetBounds(GroupBox6.Left(), GroupBox6.Top(), 48, GroupBox6.Height());
    Panel6.SetBounds(30, Height() - 270, 58, Panel6.Height());
    Gauge1.SetForeColor(ui::clRed);
    Panel6.Show();
    Panel8.SetBounds(CenterX() - 153, CenterY() - 60, Panel8.Width(), Panel8.Height());
    Label15.SetCaption(std::to_string(requiredBytes) + " B");
    Gauge1.SetProgress(used);
    Panel8.Show();
    Application.ProcessMessages();
}

void TForm1::AcceptDefaultDirectory()
{
    Panel4.Hide();
    Application.ProcessMessages();
    if (!DefDir.empty()) {
        // One level only; a deeper default folder is made by the engine's folder walk.
        if (!FolderExists("C:\\" + DefDir)) CreateFolder("C:\\" + DefDir);
        TargetDir = "C:\\" + DefDir;
    } else {
        TargetDir = DirectoryListBox1.Directory();
        if (TargetDir.empty() || TargetDir.back() != '\\') TargetDir += "\\";
    }
    InstallToDefaultDirectory();
}

}  // namespace kovrin::setup
