// The program's own file, the current and temporary folders, and folder
// creation, as Windows-1250 paths.
#pragma once

#include <string>

namespace kovrin::setup {

std::string ProgramFilePath();
// With a trailing backslash.
std::string ProgramFolder();
// As the system reports it, with its trailing backslash; empty when the
// system call fails.
std::string SystemTempFolder();
std::string CurrentFolder();
bool SetCurrentFolder(const std::string& folder);
bool FolderExists(const std::string& folder);
// One level: the parent must exist.
bool CreateFolder(const std::string& folder);

}  // namespace kovrin::setup
