// libFuzzer target for TBZDecompressionStream: raw sources, and damage
// applied to a valid stream so that the decoder gets past the header.
//
// Long run (from the native build folder):
//   mkdir -p bz-corpus && tests/decompress/fuzz_bz_lib -max_total_time=3600 bz-corpus
#include <bzlib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bz_lib.h"
#include "memory_source.h"

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes& Reference()
{
    static const Bytes compressed = [] {
        std::vector<char> plain;
        for (int k = 0; k < 20000; ++k)
            plain.push_back(static_cast<char>(k % 251 < 200 ? 'a' + k % 7 : k * 31));
        std::vector<char> out(plain.size() + 1000);
        auto outSize = static_cast<unsigned>(out.size());
        if (BZ2_bzBuffToBuffCompress(out.data(), &outSize, plain.data(),
                                     static_cast<unsigned>(plain.size()), 1, 0, 0) != BZ_OK)
            std::abort();
        return Bytes(out.begin(), out.begin() + outSize);
    }();
    return compressed;
}

// First byte: bit 0 picks damage to the reference stream over the raw input,
// the rest sets the read size. Damage is (position, xor) triples.
Bytes SourceFor(const uint8_t* data, std::size_t size)
{
    if ((data[0] & 1) == 0)
        return Bytes(data + 1, data + size);
    Bytes source = Reference();
    for (std::size_t k = 1; k + 3 <= size; k += 3) {
        const std::size_t at = (std::size_t{data[k]} << 8 | data[k + 1]) % source.size();
        source[at] = static_cast<uint8_t>(source[at] ^ data[k + 2]);
    }
    if (size % 3 == 2)
        source.resize(source.size() - data[size - 1] % source.size());
    return source;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return -1;
    kovrin::test::TMemorySource source(SourceFor(data, size));
    const int32_t readSize = 1 + (data[0] >> 1) * 97;
    Bytes chunk(static_cast<std::size_t>(readSize));
    try {
        kovrin::TBZDecompressionStream stream(source);
        int64_t total = 0;
        for (int32_t n = readSize; n > 0; total += n) {
            n = stream.Read(chunk.data(), readSize);
            if (n < 0 || n > readSize)
                std::abort();
            source.Seek(0, kovrin::soFromBeginning);  // another user of the source
        }
        if (stream.Position() != total)
            std::abort();
    } catch (const kovrin::EBZip2Error&) {
    }
    return 0;
}
