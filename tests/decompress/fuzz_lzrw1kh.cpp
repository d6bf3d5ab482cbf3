// libFuzzer target for LzrwDecompressBlock: any stored block against a plain
// reading of the format, and any data through the test encoder and back.
//
// Long run (from the native build folder):
//   mkdir -p lzrw-corpus && tests/decompress/fuzz_lzrw1kh -max_total_time=3600 -max_len=32783 lzrw-corpus
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "lzrw1kh.h"
#include "lzrw_test_encoder.h"

namespace {

using kovrin::LzrwBufferSize;
using kovrin::TLzrwBuffer;

// The format decoded one byte at a time, every access checked on its own.
std::optional<std::vector<uint8_t>> ReferenceDecode(const uint8_t* in, std::size_t n)
{
    std::vector<uint8_t> out;
    // An input of 0 or 1 bytes decodes to nothing.
    if (n <= 1)
        return out;
    // A first byte of 0x80 means the rest is copied out unchanged.
    if (in[0] == 0x80)
        return std::vector<uint8_t>(in + 1, in + n);
    if (n < 3)
        return out;
    std::size_t x = 3;
    // Sixteen control bits are taken from the top down: a 0 bit means one literal byte, a 1 bit
    // means a copy or a run.
    unsigned control = static_cast<unsigned>(in[1] << 8 | in[2]);
    int bits = 16;
    // Gives nullopt instead of reading past the input.
    auto at = [&](std::size_t k) -> std::optional<uint8_t> {
        if (x + k >= n)
            return std::nullopt;
        return in[x + k];
    };
    auto put = [&](uint8_t b) {
        out.push_back(b);
        // Reports failure once the output grows past LzrwBufferSize bytes.
        return out.size() <= LzrwBufferSize;
    };
    while (x < n) {
        if (bits == 0) {
            if (!at(0) || !at(1))
                return std::nullopt;
            control = static_cast<unsigned>(*at(0) << 8 | *at(1));
            x += 2;
            bits = 16;
        }
        if ((control & 0x8000u) == 0) {
            if (!at(0) || !put(*at(0)))
                return std::nullopt;
            x += 1;
        } else {
            if (!at(0) || !at(1))
                return std::nullopt;
            // The first byte and the high nibble of the second give the offset, and the low nibble
            // plus 3 gives the count: 0x01 0x23 is offset 18 with 6 bytes.
            const std::size_t offset = std::size_t{*at(0)} * 16 + (*at(1) >> 4);
            if (offset == 0) {
                if (!at(2) || !at(3))
                    return std::nullopt;
                // With offset 0 the high nibble is zero, so the count is the low nibble times 256
                // plus the third byte plus 16: 0x00 0x01 0x02 gives 274 copies of the fourth byte.
                const std::size_t count = std::size_t{*at(1)} * 256 + *at(2) + 16;
                for (std::size_t k = 0; k < count; ++k)
                    if (!put(*at(3)))
                        return std::nullopt;
                x += 4;
            } else {
                const std::size_t count = (*at(1) & 0x0Fu) + 3;
                if (offset > out.size())
                    return std::nullopt;
                // Copying one byte at a time lets a copy overlap its own output, so an offset of 1
                // repeats the last byte.
                for (std::size_t k = 0; k < count; ++k)
                    if (!put(out[out.size() - offset]))
                        return std::nullopt;
                x += 2;
            }
        }
        // Moves on to the next control bit and keeps the word to 16 bits.
        control = (control << 1) & 0xFFFFu;
        --bits;
    }
    return out;
}

std::optional<std::vector<uint8_t>> Decode(const uint8_t* stored, std::size_t n)
{
    auto source = std::make_unique<TLzrwBuffer>();
    auto dest = std::make_unique<TLzrwBuffer>();
    // The caller has already limited n to LzrwBufferSize, so the copy fits.
    std::memcpy(source->data(), stored, n);
    try {
        // An ELzrwError maps to nullopt, the same answer the reference gives for a block it
        // rejects.
        const uint16_t size = kovrin::LzrwDecompressBlock(*source, *dest, static_cast<uint16_t>(n));
        return std::vector<uint8_t>(dest->begin(), dest->begin() + size);
    } catch (const kovrin::ELzrwError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // Larger inputs are refused, and -1 keeps them out of the corpus.
    if (size > LzrwBufferSize)
        return -1;
    // Both decoders must produce the same bytes, or both must reject the block.
    if (Decode(data, size) != ReferenceDecode(data, size))
        std::abort();
    // Inputs up to LzrwBufferSize - 1 bytes also make a round trip: the test encoder's block must
    // decode to exactly the input.
    if (size <= LzrwBufferSize - 1) {
        const std::vector<uint8_t> stored = kovrin::test::LzrwEncodeBlock(data, size);
        if (Decode(stored.data(), stored.size()) != std::vector<uint8_t>(data, data + size))
            std::abort();
    }
    return 0;
}
