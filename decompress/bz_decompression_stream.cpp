// Decoded bytes of a bzip2 stream, read from its source 65536 bytes at a time.
#include "bz_record.h"

namespace kovrin {
namespace {

[[noreturn]] void RaiseInvalidOperation()
{
    throw EBZDecompressionError("Invalid stream operation");
}

}  // namespace

TBZDecompressionStream::TBZDecompressionStream(TStream& source) : TCustomBZip2Stream(source)
{
    bz_stream& bz = Record->Stream;
    bz.next_in = reinterpret_cast<char*>(InputBuffer.data());
    bz.avail_in = 0;
    CheckBzDecompress(BZ2_bzDecompressInit(&bz, 0, 0));
}

TBZDecompressionStream::~TBZDecompressionStream()
{
    BZ2_bzDecompressEnd(&Record->Stream);
}

int32_t TBZDecompressionStream::Read(void* buffer, int32_t count)
{
    if (count <= 0)
        return 0;
    bz_stream& bz = Record->Stream;
    bz.next_out = static_cast<char*>(buffer);
    bz.avail_out = static_cast<unsigned>(count);
    // Someone else may have moved the shared source since the last refill.
    if (SourceStream.Position() != SourcePos)
        SourceStream.SetPosition(SourcePos);
    while (bz.avail_out > 0) {
        if (bz.avail_in == 0) {
            // A source that reports failure with a negative count has ended too.
            const int32_t got = SourceStream.Read(InputBuffer.data(), InputBufferSize);
            if (got <= 0)
                return count - static_cast<int32_t>(bz.avail_out);
            bz.next_in = reinterpret_cast<char*>(InputBuffer.data());
            bz.avail_in = static_cast<unsigned>(got);
            SourcePos = SourceStream.Position();
        }
        CheckBzDecompress(BZ2_bzDecompress(&bz));
        NotifyProgress();
    }
    return count;
}

int32_t TBZDecompressionStream::Write(const void* /*buffer*/, int32_t /*count*/)
{
    RaiseInvalidOperation();
}

int64_t TBZDecompressionStream::Seek(int64_t offset, TSeekOrigin origin)
{
    if (origin != soFromCurrent || offset < 0)
        RaiseInvalidOperation();
    const bz_stream& bz = Record->Stream;
    return static_cast<int64_t>(uint64_t{bz.total_out_hi32} << 32 | bz.total_out_lo32);
}

}  // namespace kovrin
