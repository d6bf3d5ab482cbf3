// Shortcuts through IShellLinkW and IPersistFile. The Windows-1250 paths go
// to the wide interface: through the ANSI one, a machine whose code page is
// not 1250 would get a shortcut to a file that does not exist.
#include "shell_link.h"

#include "wide_text.h"

namespace kovrin::setup {

TShellLink::TShellLink()
{
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                IID_IShellLinkW, reinterpret_cast<void**>(&link_))))
        throw EShellLinkError("Cannot create the shell link object");
    if (FAILED(link_->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file_)))) {
        link_->Release();
        throw EShellLinkError("The shell link object cannot be saved");
    }
}

TShellLink::~TShellLink()
{
    file_->Release();
    link_->Release();
}

void TShellLink::SetTarget(const std::string& target, const std::string& workingFolder)
{
    link_->SetPath(Wide(target).c_str());
    link_->SetWorkingDirectory(Wide(workingFolder).c_str());
}

void TShellLink::Save(const std::string& path)
{
    file_->Save(Wide(path).c_str(), FALSE);
}

}  // namespace kovrin::setup
