/*
 * Forwards stream calls to the os file functions through one handle, opened in the constructor and
 * closed in the destructor; a failed open raises, so an object never holds kNoFile.
 */
#include "file_stream.h"

namespace kovrin {
namespace {

os::OpenMode ModeOf(TFileMode mode)
{
    switch (mode) {
    case fmOpenRead: return os::OpenMode::Read;
    case fmOpenWrite: return os::OpenMode::Write;
    case fmOpenReadWrite: return os::OpenMode::ReadWrite;
    case fmCreate: return os::OpenMode::Create;
    }
    // Reached only by a value outside the enumeration.
    return os::OpenMode::Read;
}

}  // namespace

TFileStream::TFileStream(const std::string& fileName, TFileMode mode)
    : fileName_(fileName), handle_(os::OpenFile(fileName, ModeOf(mode)))
{
    if (handle_ == os::kNoFile)
        throw EStreamError(mode == fmCreate ? "Cannot create file " + fileName
                                            : "Cannot open file " + fileName);
}

TFileStream::~TFileStream() { os::CloseFile(handle_); }

int32_t TFileStream::Read(void* buffer, int32_t count)
{
    if (count <= 0)
        return 0;
    const int32_t n = os::ReadFile(handle_, buffer, count);
    // A failed read counts as 0 bytes, which ReadBuffer reports as a short read.
    return n < 0 ? 0 : n;
}

int32_t TFileStream::Write(const void* buffer, int32_t count)
{
    if (count <= 0)
        return 0;
    const int32_t n = os::WriteFile(handle_, buffer, count);
    return n < 0 ? 0 : n;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin)
{
    // int(origin) passes the TSeekOrigin values 0, 1 and 2 on as the os origin codes.
    const int64_t position = os::SeekFile(handle_, offset, int(origin));
    if (position < 0)
        throw EStreamError("Cannot seek in file " + fileName_);
    return position;
}

void TFileStream::Flush()
{
    if (!os::FlushFile(handle_))
        throw EStreamError("Cannot write file " + fileName_);
}

}  // namespace kovrin
