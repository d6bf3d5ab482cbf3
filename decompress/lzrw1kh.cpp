// LZRW1-KH block decoder: every read is checked against the stored size and
// every write against the buffer before it happens.
#include "lzrw1kh.h"

#include <cstring>

namespace kovrin {
namespace {

constexpr uint8_t CopiedBlockFlag = 0x80;
constexpr std::size_t ControlWordSize = 2;
constexpr std::size_t CopyItemSize = 2;
constexpr std::size_t RunItemSize = 4;
constexpr std::size_t ItemsPerControlWord = 16;
constexpr std::size_t MinCopyCount = 3;
constexpr std::size_t MinRunCount = 16;
// Stands for a rejected block inside the decoder; no real size reaches it.
constexpr std::size_t Rejected = static_cast<std::size_t>(-1);

struct TBlockReader {
    const uint8_t* in;
    std::size_t size;
    std::size_t pos;

    bool Has(std::size_t count) const { return size - pos >= count; }
    uint8_t At(std::size_t k) const { return in[pos + k]; }
};

// Offset < count repeats the last Offset bytes, so overlapping items go byte by byte.
void CopyFromOutput(uint8_t* out, std::size_t offset, std::size_t count)
{
    const uint8_t* from = out - offset;
    if (offset >= count) {
        std::memcpy(out, from, count);
        return;
    }
    for (std::size_t k = 0; k < count; ++k)
        out[k] = from[k];
}

unsigned ReadControlWord(TBlockReader& r)
{
    const unsigned word = static_cast<unsigned>(r.At(0) << 8 | r.At(1));
    r.pos += ControlWordSize;
    return word;
}

// Decodes the items that follow the first control word; returns the decoded
// size or Rejected.
std::size_t DecodeItems(TBlockReader r, uint8_t* out)
{
    std::size_t y = 0;
    unsigned control = ReadControlWord(r);
    std::size_t bitsLeft = ItemsPerControlWord;
    while (r.pos < r.size) {
        if (bitsLeft == 0) {
            if (!r.Has(ControlWordSize + 1))
                return Rejected;  // a later control word must be followed by an item
            control = ReadControlWord(r);
            bitsLeft = ItemsPerControlWord;
        }
        const std::size_t room = LzrwBufferSize - y;
        if ((control & 0x8000u) == 0) {
            if (room == 0)
                return Rejected;
            out[y++] = r.At(0);
            r.pos += 1;
        } else {
            if (!r.Has(CopyItemSize))
                return Rejected;
            const std::size_t offset = std::size_t{r.At(0)} << 4 | r.At(1) >> 4;
            if (offset == 0) {
                if (!r.Has(RunItemSize))
                    return Rejected;
                const std::size_t count = (std::size_t{r.At(1)} << 8 | r.At(2)) + MinRunCount;
                if (count > room)
                    return Rejected;
                std::memset(out + y, r.At(3), count);
                y += count;
                r.pos += RunItemSize;
            } else {
                const std::size_t count = (r.At(1) & 0x0Fu) + MinCopyCount;
                if (offset > y || count > room)
                    return Rejected;
                CopyFromOutput(out + y, offset, count);
                y += count;
                r.pos += CopyItemSize;
            }
        }
        control = (control << 1) & 0xFFFFu;
        --bitsLeft;
    }
    return y;
}

std::size_t DecodeBlock(const TLzrwBuffer& source, TLzrwBuffer& dest, std::size_t n)
{
    if (n > LzrwBufferSize)
        return Rejected;
    if (n <= 1)
        return 0;
    if (source[0] == CopiedBlockFlag) {
        std::memcpy(dest.data(), source.data() + 1, n - 1);
        return n - 1;
    }
    if (n < 1 + ControlWordSize)
        return 0;  // a compressed block without a whole control word is empty
    return DecodeItems(TBlockReader{source.data(), n, 1}, dest.data());
}

}  // namespace

uint16_t LzrwDecompressBlock(const TLzrwBuffer& source, TLzrwBuffer& dest, uint16_t sourceSize)
{
    const std::size_t decoded = DecodeBlock(source, dest, sourceSize);
    if (decoded == Rejected)
        throw ELzrwError("Invalid LZRW1-KH block");
    return static_cast<uint16_t>(decoded);
}

}  // namespace kovrin
