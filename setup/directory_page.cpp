// The proposed-folder page: "C:\" and the package's default folder, with the
// folder lists pointed at drive C so that the free-space check measures it.
#include "application.h"
#include "system_folders.h"
#include "wizard_form.h"

namespace kovrin::setup {

using ui::Application;

void TForm1::ShowDirectoryPage()
{
    Panel4.SetBounds(CenterX() - 216, CenterY() - 60, Panel4.Width(), Panel4.Height());
    Application.ProcessMessages();
    Panel3.Hide();
    Panel4.Show();
    if (FolderExists("C:\\")) {
        // Choosing C moves the folder list through DriveComboBox1Change.
        DriveComboBox1.SetDrive('C');
        DirectoryListBox1.SetDrive(DriveComboBox1.Drive());
        DirectoryListBox1.Update();
        if (!DefDir.empty()) Label9.SetCaption("C:\\" + DefDir);
    } else if (!DefDir.empty()) {
        Label9.SetCaption(std::string(1, DriveComboBox1.Drive()) + ":\\" + DefDir);
        DirectoryListBox1.SetDrive(DriveComboBox1.Drive());
        DirectoryListBox1.Update();
    } else {
        DirectoryListBox1.Update();
    }
    // Without a default folder the installation goes into the listed folder,
    // so that is the folder the page proposes.
    if (DefDir.empty()) Label9.SetCaption(DirectoryListBox1.Directory());
}

}  // namespace kovrin::setup
