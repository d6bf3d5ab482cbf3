// Removal of the wizard's temporary files.
#include "application.h"
#include "os_file.h"
#include "wizard_form.h"

namespace kovrin::setup {

void TForm1::DeleteTempFiles()
{
    ui::Application.ProcessMessages();
    // Failures to delete are ignored: nothing more can be done about them.
    auto removeIfPresent = [](const std::string& path) {
        if (os::FileExists(path)) os::RemoveFile(path);
    };
    if (!DataFileName.empty()) removeIfPresent(TempDir + DataFileName + ".dat");
    if (!ExternalPackage) removeIfPresent(TempDir + "install.dat");
    removeIfPresent(TempDir + "data.cab.datt");
    ui::Application.ProcessMessages();
}

}  // namespace kovrin::setup
