/*
 * Builds size and whole-buffer reads and writes from a derived stream's Read, Write and Seek.
 */
#include "stream.h"

namespace kovrin {

int64_t TStream::Size()
{
    // Size puts the position back afterwards; a stream that refuses end-relative seeks cannot
    // report a size.
    const int64_t here = Seek(0, soFromCurrent);
    const int64_t end = Seek(0, soFromEnd);
    Seek(here, soFromBeginning);
    return end;
}

void TStream::ReadBuffer(void* buffer, int32_t count)
{
    if (count != 0 && Read(buffer, count) != count)
        throw EStreamError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int32_t count)
{
    if (count != 0 && Write(buffer, count) != count)
        throw EStreamError("Stream write error");
}

}  // namespace kovrin
