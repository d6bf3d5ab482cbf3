// Read-only stream over libbz2's decoder, and the record of the built-in bzip2 module.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include "power_arc_module_info.h"
#include "stream.h"

namespace kovrin {

// Internal errors of libbz2: "Compression Error %d".
class EBZip2Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every failure of the decompression stream: "error %d", "Invalid stream operation".
class EBZDecompressionError : public EBZip2Error {
public:
    using EBZip2Error::EBZip2Error;
};

// Raises EBZDecompressionError "error %d" for a negative libbz2 result;
// returns 0 and positive results unchanged.
int CheckBzDecompress(int value);

// libbz2's allocation callbacks over the program's heap. BzAllocBlock returns
// null when items x size is negative or does not fit, which libbz2 reports as
// BZ_MEM_ERROR.
void* BzAllocBlock(void* opaque, int items, int size);
void BzReleaseBlock(void* opaque, void* block);

// The constant record of the built-in module "BZIP0001"; lives for the whole run.
const TPowerArcModuleInfo* GetBZIPModuleInfo();

// Called with the number of bytes decoded so far.
using TBZProgressEvent = std::function<void(int64_t decoded)>;

// State shared by bzip2 streams. The source is not owned and must outlive the stream.
class TCustomBZip2Stream : public TStream {
public:
    static constexpr int32_t InputBufferSize = 65536;

    ~TCustomBZip2Stream() override;

    // Raised once per library call of a Read, on the reading thread; may stay empty.
    TBZProgressEvent OnProgress;

protected:
    struct TBzRecord;  // libbz2's bz_stream; kept out of this header because
                       // bzlib.h pulls in windows.h on Windows

    explicit TCustomBZip2Stream(TStream& source);

    virtual void NotifyProgress();

    TStream& SourceStream;
    int64_t SourcePos;  // where the source stood after the last refill
    std::unique_ptr<TBzRecord> Record;
    std::array<uint8_t, InputBufferSize> InputBuffer;
};

// Hands out through Read what libbz2 decodes from the source, which must end
// with the last byte of one bzip2 stream. Nothing is read during creation.
class TBZDecompressionStream : public TCustomBZip2Stream {
public:
    // Raises EBZDecompressionError "error %d" when the decoder cannot start.
    explicit TBZDecompressionStream(TStream& source);
    ~TBZDecompressionStream() override;

    // Count bytes unless the source ran out; 0 at and after the end. Raises
    // EBZDecompressionError "error %d" on damaged data or bytes after the end
    // of the bzip2 stream; a Read that raises delivers nothing.
    int32_t Read(void* buffer, int32_t count) override;
    // Raises EBZDecompressionError "Invalid stream operation".
    int32_t Write(const void* buffer, int32_t count) override;
    // Only a position query (soFromCurrent, offset >= 0, which moves nothing)
    // is allowed: it returns the bytes decoded so far. Anything else raises
    // EBZDecompressionError "Invalid stream operation".
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
};

}  // namespace kovrin
