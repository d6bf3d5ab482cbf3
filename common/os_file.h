// The few file-system calls the portable units need, one backend per platform.
// Paths are Windows-1250 text.
#pragma once

#include <cstdint>
#include <string>

namespace kovrin::os {

using FileHandle = intptr_t;
constexpr FileHandle kNoFile = -1;

enum class OpenMode { Read, Write, ReadWrite, Create };

FileHandle OpenFile(const std::string& path, OpenMode mode);
// Both return the bytes moved, or -1 on failure.
int32_t ReadFile(FileHandle file, void* buffer, int32_t count);
int32_t WriteFile(FileHandle file, const void* buffer, int32_t count);
// origin: 0 beginning, 1 current, 2 end. Returns the new position, or -1.
int64_t SeekFile(FileHandle file, int64_t offset, int origin);
bool FlushFile(FileHandle file);
void CloseFile(FileHandle file);

bool FileExists(const std::string& path);
bool IsReadOnly(const std::string& path);
bool RemoveFile(const std::string& path);
// Puts source in target's place in one step; false leaves target as it was.
bool PutInPlace(const std::string& source, const std::string& target);

}  // namespace kovrin::os
