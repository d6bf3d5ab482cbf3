// The user's Start-menu programs folder and desktop, as the shell records them.
#pragma once

#include <stdexcept>
#include <string>

namespace kovrin::setup {

class EShellFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of the current user's Explorer "Shell Folders" key, e.g.
// "Programs" or "Desktop"; empty when the key or the value is missing.
// Raises EShellFolderError for a value that is not text.
std::string ReadShellFolder(const std::string& valueName);

}  // namespace kovrin::setup
