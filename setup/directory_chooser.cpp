// The folder chooser page: the drive list and the folder list kept together.
#include <stdexcept>

#include "application.h"
#include "wizard_form.h"

namespace kovrin::setup {

using ui::Application;

void TForm1::DriveComboBox1Change(TControl*)
{
    try {
        Application.ProcessMessages();
        DirectoryListBox1.SetDrive(DriveComboBox1.Drive());
        DirectoryListBox1.SetItemIndex(0);
        DirectoryListBox1.Update();
    } catch (const std::exception&) {
        // A drive that cannot be read: back to C, which raises this handler
        // once more and moves the folder list there.
        Application.ProcessMessages();
        DirectoryListBox1.SetItemIndex(0);
        DriveComboBox1.SetDrive('C');
    }
}

}  // namespace kovrin::setup
