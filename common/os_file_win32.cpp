// Win32 backend: paths reach the wide-character API from Windows-1250.
#include "os_file.h"

#include <windows.h>

#include "wide_text.h"

namespace kovrin::os {
namespace {

HANDLE Handle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

}  // namespace

FileHandle OpenFile(const std::string& path, OpenMode mode)
{
    // The defaults are those of Read, so other openers may still read and write the file.
    DWORD access = GENERIC_READ;
    DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    DWORD disposition = OPEN_EXISTING;
    switch (mode) {
    case OpenMode::Read: break;
    case OpenMode::Write: access = GENERIC_WRITE; share = FILE_SHARE_READ; break;
    case OpenMode::ReadWrite: access = GENERIC_READ | GENERIC_WRITE; share = FILE_SHARE_READ; break;
    // CREATE_ALWAYS makes a missing file and empties an existing one.
    case OpenMode::Create: access = GENERIC_READ | GENERIC_WRITE; share = FILE_SHARE_READ; disposition = CREATE_ALWAYS; break;
    }
    HANDLE h = ::CreateFileW(Wide(path).c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // INVALID_HANDLE_VALUE becomes kNoFile, the portable failure value.
    return h == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<FileHandle>(h);
}

int32_t ReadFile(FileHandle file, void* buffer, int32_t count)
{
    DWORD done = 0;
    // A single call rather than a loop as in the POSIX backend; at end of file it returns 0.
    if (!::ReadFile(Handle(file), buffer, DWORD(count), &done, nullptr))
        return -1;
    return int32_t(done);
}

int32_t WriteFile(FileHandle file, const void* buffer, int32_t count)
{
    DWORD done = 0;
    // A failure after some bytes reports those bytes, as the POSIX backend does.
    if (!::WriteFile(Handle(file), buffer, DWORD(count), &done, nullptr))
        return done > 0 ? int32_t(done) : -1;
    return int32_t(done);
}

int64_t SeekFile(FileHandle file, int64_t offset, int origin)
{
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER result;
    // Any origin other than 0 or 1 seeks from the end.
    const DWORD method = origin == 0 ? FILE_BEGIN : origin == 1 ? FILE_CURRENT : FILE_END;
    if (!::SetFilePointerEx(Handle(file), distance, &result, method))
        return -1;
    return result.QuadPart;
}

// Returns once the system has written its buffers for the file to disk.
bool FlushFile(FileHandle file) { return ::FlushFileBuffers(Handle(file)) != 0; }

void CloseFile(FileHandle file) { ::CloseHandle(Handle(file)); }

bool FileExists(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    // Directories do not count as files, matching the POSIX backend.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsReadOnly(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

bool RemoveFile(const std::string& path) { return ::DeleteFileW(Wide(path).c_str()) != 0; }

bool PutInPlace(const std::string& source, const std::string& target)
{
    // Both backends refuse a read-only target here, before trying the move.
    if (IsReadOnly(target))
        return false;
    // WRITE_THROUGH makes the call return only after the move has reached the disk.
    return ::MoveFileExW(Wide(source).c_str(), Wide(target).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace kovrin::os
