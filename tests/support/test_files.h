// Scratch folders and whole-file helpers for tests; on Windows the folder
// lies on the Wine C: drive, under the user's temporary folder.
#pragma once

#include <filesystem>
#include <string>

namespace kovrin::test {

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // A file name inside the folder as the units take it (Windows-1250 text).
    std::string File(const std::string& name) const;

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
void SetReadOnly(const std::filesystem::path& file, bool readOnly);
// A file of the source tree's test data folder.
std::filesystem::path DataFile(const std::string& relative);

}  // namespace kovrin::test
