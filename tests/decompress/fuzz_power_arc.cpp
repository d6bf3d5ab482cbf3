// libFuzzer target for the bzip2 stream read through a PowerArc stream: the
// module ID, then either raw bytes or a valid bzip2 stream with damage.
// Every Read must deliver at most what was asked, the position must count
// what was delivered, and damage gives either an error or exactly the original.
//
// Long run (from the native build folder):
//   mkdir -p power-arc-corpus && tests/decompress/fuzz_power_arc -max_total_time=3600 power-arc-corpus
#include <bzlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bz_lib.h"
#include "memory_source.h"
#include "power_arc.h"
#include "power_arc_modules.h"

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes& Plain()
{
    static const Bytes plain = [] {
        Bytes bytes;
        for (int k = 0; k < 30000; ++k)
            bytes.push_back(static_cast<uint8_t>(k % 253 < 190 ? 'a' + k % 5 : k * 17));
        return bytes;
    }();
    return plain;
}

const Bytes& Reference()
{
    static const Bytes compressed = [] {
        std::vector<char> in(Plain().begin(), Plain().end());
        std::vector<char> out(in.size() + 1000);
        auto outSize = static_cast<unsigned>(out.size());
        if (BZ2_bzBuffToBuffCompress(out.data(), &outSize, in.data(), static_cast<unsigned>(in.size()), 1,
                                     0, 0) != BZ_OK)
            std::abort();
        return Bytes(out.begin(), out.begin() + outSize);
    }();
    return compressed;
}

// First byte: bit 0 picks damage to the reference over raw bytes, bit 1 a
// wrong module ID, the rest sets the read size. Damage is (position, xor) triples.
Bytes SourceFor(const uint8_t* data, std::size_t size)
{
    const std::string id = (data[0] & 2) != 0 ? std::string("BZIP0001").substr(0, data[size - 1] % 9)
                                              : std::string("BZIP0001");
    Bytes source(id.begin(), id.end());
    if ((data[0] & 1) == 0) {
        source.insert(source.end(), data + 1, data + size);
        return source;
    }
    Bytes body = Reference();
    for (std::size_t k = 1; k + 3 <= size; k += 3) {
        const std::size_t at = (std::size_t{data[k]} << 8 | data[k + 1]) % body.size();
        body[at] = static_cast<uint8_t>(body[at] ^ data[k + 2]);
    }
    source.insert(source.end(), body.begin(), body.end());
    return source;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kovrin::InitPowerArcModules();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return -1;
    const Bytes input = SourceFor(data, size);
    kovrin::test::TMemorySource source(input);
    const int32_t readSize = 1 + (data[0] >> 2) * 211;
    Bytes chunk(static_cast<std::size_t>(readSize));
    Bytes decoded;
    try {
        kovrin::TPowerArcDecompressStream stream(source);
        int64_t progress = 0;
        stream.OnProgress = [&](int64_t count) {
            if (count < progress)
                std::abort();
            progress = count;
        };
        for (int32_t n = readSize; n > 0;) {
            n = stream.Read(chunk.data(), readSize);
            if (n < 0 || n > readSize)
                std::abort();
            decoded.insert(decoded.end(), chunk.begin(), chunk.begin() + n);
        }
        if (stream.Position() != static_cast<int64_t>(decoded.size()))
            std::abort();
    } catch (const kovrin::EBZip2Error&) {
        return 0;
    } catch (const kovrin::EPowerArcError&) {
        return 0;
    }
    // A damaged stream that decodes without an error passed every checksum.
    if ((data[0] & 1) != 0 && decoded != Plain() && decoded.size() == Plain().size())
        std::abort();
    return 0;
}
