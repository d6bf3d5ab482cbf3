// The system's shell link object, through which setup saves its shortcuts.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include <stdexcept>
#include <string>

namespace kovrin::setup {

class EShellLinkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TShellLink {
public:
    // Raises EShellLinkError when the object or one of its two interfaces
    // cannot be had.
    TShellLink();
    ~TShellLink();
    TShellLink(const TShellLink&) = delete;
    TShellLink& operator=(const TShellLink&) = delete;

    // The file the shortcut opens and the folder it starts in; a refusal is
    // not reported, as a refused shortcut is no reason to stop installing.
    void SetTarget(const std::string& target, const std::string& workingFolder);
    // Writes the shortcut file, creating or replacing it; a failure is not reported.
    void Save(const std::string& path);

private:
    IShellLinkW* link_ = nullptr;
    IPersistFile* file_ = nullptr;
};

}  // namespace kovrin::setup
