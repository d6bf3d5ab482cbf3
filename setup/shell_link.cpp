// Shortcuts through IShellLinkA and IPersistFile. The single-byte texts go to
// the ANSI interface as the system code page has them; the file path is
// handed over as UTF-16.
#include "shell_link.h"

#include "wide_text.h"

namespace kovrin::setup {
namespace {

// The package's Windows-1250 text in the system's single-byte code page.
std::string SystemCodePageText(const std::string& text)
{
    const std::wstring wide = Wide(text);
    const int size = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string converted(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, converted.data(), size, nullptr, nullptr);
    converted.resize(static_cast<size_t>(size - 1));
    return converted;
}

}  // namespace

TShellLink::TShellLink()
{
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                IID_IShellLinkA, reinterpret_cast<void**>(&link_))))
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
    link_->SetPath(SystemCodePageText(target).c_str());
    link_->SetWorkingDirectory(SystemCodePageText(workingFolder).c_str());
}

void TShellLink::Save(const std::string& path)
{
    file_->Save(Wide(path).c_str(), FALSE);
}

}  // namespace kovrin::setup
