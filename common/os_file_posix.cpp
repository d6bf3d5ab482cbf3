// POSIX backend: Windows-1250 paths become UTF-8 file names.
#include "os_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text.h"

namespace kovrin::os {
namespace {

std::string Native(const std::string& path) { return Cp1250ToUtf8(path); }

int Flags(OpenMode mode)
{
    switch (mode) {
    case OpenMode::Read: return O_RDONLY;
    case OpenMode::Write: return O_WRONLY;
    case OpenMode::ReadWrite: return O_RDWR;
    // Create opens for reading and writing, making a missing file and emptying an existing one.
    case OpenMode::Create: return O_RDWR | O_CREAT | O_TRUNC;
    }
    return O_RDONLY;
}

template <typename Call>
auto Retrying(Call call)
{
    // Repeats the call while it fails with EINTR, which a signal causes; the result keeps the
    // call's own type.
    decltype(call()) result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

}  // namespace

FileHandle OpenFile(const std::string& path, OpenMode mode)
{
    // A read-only attribute binds even root, as it does on Windows.
    if (mode != OpenMode::Read && IsReadOnly(path))
        return kNoFile;
    // 0644 is used only when O_CREAT makes a new file; O_CLOEXEC keeps the descriptor out of
    // programs this process starts.
    const int fd = Retrying([&] { return ::open(Native(path).c_str(), Flags(mode) | O_CLOEXEC, 0644); });
    return fd < 0 ? kNoFile : FileHandle(fd);
}

int32_t ReadFile(FileHandle file, void* buffer, int32_t count)
{
    int32_t done = 0;
    // read may return fewer bytes than asked, so it loops; 0 means end of file and returns what
    // was read, while an error returns -1 even after partial data.
    while (done < count) {
        const ssize_t n = Retrying([&] { return ::read(int(file), static_cast<char*>(buffer) + done, size_t(count - done)); });
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += int32_t(n);
    }
    return done;
}

int32_t WriteFile(FileHandle file, const void* buffer, int32_t count)
{
    int32_t done = 0;
    while (done < count) {
        const ssize_t n = Retrying([&] { return ::write(int(file), static_cast<const char*>(buffer) + done, size_t(count - done)); });
        // A failure after some bytes reports those bytes, so WriteBuffer sees a short count.
        if (n <= 0)
            return done > 0 ? done : -1;
        done += int32_t(n);
    }
    return done;
}

int64_t SeekFile(FileHandle file, int64_t offset, int origin)
{
    const int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END;
    return ::lseek(int(file), off_t(offset), whence);
}

bool FlushFile(FileHandle file) { return ::fsync(int(file)) == 0; }

void CloseFile(FileHandle file) { ::close(int(file)); }

bool FileExists(const std::string& path)
{
    struct stat st {};
    // Only a regular file counts; a directory gives false.
    return ::stat(Native(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsReadOnly(const std::string& path)
{
    struct stat st {};
    // Read-only means the owner-write bit is clear: mode 0444 is read-only, 0644 is not.
    return ::stat(Native(path).c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

bool RemoveFile(const std::string& path) { return ::unlink(Native(path).c_str()) == 0; }

bool PutInPlace(const std::string& source, const std::string& target)
{
    if (IsReadOnly(target))
        return false;
    // rename replaces the target in one step; Save keeps its temporary file in the same directory
    // as the target.
    return ::rename(Native(source).c_str(), Native(target).c_str()) == 0;
}

}  // namespace kovrin::os
