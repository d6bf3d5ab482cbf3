// Throughput of a module-library stream (pipe and worker, the pass-through test module) beside
// the built-in bzip2 path, both delivering the same decoded bytes in 4096-byte reads.
// A Windows program, not a test: run it from the build folder beside the test modules, e.g.
//   tools/wine-session BUILD wine BUILD/tests/decompress/power_arc_benchmark.exe
#include <bzlib.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "memory_source.h"
#include "power_arc.h"
#include "power_arc_modules.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t PlainSize = 32u << 20;

// Text-like bytes that bzip2 compresses about fourfold.
Bytes Plain()
{
    Bytes bytes(PlainSize);
    uint32_t state = 12345;
    for (size_t i = 0; i < bytes.size(); ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = static_cast<uint8_t>("etaoinshrdlu <>/=\"\r\n"[(state >> 16) % 20]);
    }
    return bytes;
}

Bytes WithID(const char* id, const Bytes& body)
{
    Bytes bytes(8 + body.size());
    std::memcpy(bytes.data(), id, 8);
    std::copy(body.begin(), body.end(), bytes.begin() + 8);
    return bytes;
}

Bytes BZip2(const Bytes& plain)
{
    std::vector<char> out(plain.size() + plain.size() / 100 + 600);
    auto outSize = static_cast<unsigned>(out.size());
    std::vector<char> in(plain.begin(), plain.end());
    BZ2_bzBuffToBuffCompress(out.data(), &outSize, in.data(), static_cast<unsigned>(in.size()), 9, 0, 0);
    return Bytes(out.begin(), out.begin() + outSize);
}

double Seconds()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Best of three runs, in decoded MB/s; 0 when the stream delivered wrong bytes.
double Throughput(const Bytes& source, const Bytes& expected)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        kovrin::test::TMemorySource input(source);
        Bytes out;
        out.reserve(expected.size());
        const double start = Seconds();
        {
            kovrin::TPowerArcDecompressStream stream(input);
            uint8_t piece[4096];
            int32_t got;
            while ((got = stream.Read(piece, sizeof piece)) > 0)
                out.insert(out.end(), piece, piece + got);
        }
        best = std::min(best, Seconds() - start);
        if (out != expected)
            return 0;
    }
    return static_cast<double>(expected.size()) / (1 << 20) / best;
}

}  // namespace

int main()
{
    kovrin::InitPowerArcModules();
    if (kovrin::PowerArcModules().size() < 4) {
        std::puts("the test modules must lie beside this program");
        return 1;
    }
    const Bytes plain = Plain();
    const Bytes compressed = BZip2(plain);
    const double builtIn = Throughput(WithID("BZIP0001", compressed), plain);
    const double library = Throughput(WithID("PASS0001", plain), plain);
    std::printf("decoded bytes: %zu (bzip2: %zu)\n", plain.size(), compressed.size());
    std::printf("built-in bzip2 path:          %8.1f MB/s\n", builtIn);
    std::printf("module library (pass-through): %8.1f MB/s\n", library);
    std::printf("library / built-in:            %8.2f\n", builtIn > 0 ? library / builtIn : 0.0);
    kovrin::DonePowerArcModules();
    return 0;
}
