// The program's own file, the current and temporary folders, and folder
// creation, as Windows-1250 paths.
#pragma once

#include <cstdint>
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
// The folder with every missing parent; true when it exists afterwards.
bool ForceDirectories(const std::string& folder);

// Free and total bytes of the current folder's drive; both -1 when the drive
// cannot be read.
struct TDriveSpace {
    int64_t Free = -1;
    int64_t Total = -1;
};
TDriveSpace CurrentDriveSpace();

// The Windows folder as the system reports it, without a trailing backslash.
std::string WindowsFolder();

}  // namespace kovrin::setup
