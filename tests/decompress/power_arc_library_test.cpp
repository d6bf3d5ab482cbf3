// PowerArc streams decoded by module libraries on a worker thread, with the test modules beside this program.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "memory_source.h"
#include "power_arc.h"
#include "power_arc_modules.h"

namespace kovrin {
namespace {

using test::TMemorySource;
using Bytes = std::vector<uint8_t>;

class ModuleLibraryStream : public ::testing::Test {
protected:
    // The module table is built once before the suite's first test and released after its last, so
    // every test sees the same entries.
    static void SetUpTestSuite() { InitPowerArcModules(); }
    static void TearDownTestSuite() { DonePowerArcModules(); }
};

void Append(Bytes& bytes, int32_t value)
{
    // Native byte order, the same layout the test module reads back as a raw int32_t.
    uint8_t raw[4];
    std::memcpy(raw, &value, 4);
    bytes.insert(bytes.end(), raw, raw + 4);
}

// Input of the generating module: it writes total bytes in writes of piece bytes.
Bytes Generated(int32_t total, int32_t piece)
{
    // The eight ID bytes come first in the stream and select the generating module; total and
    // piece follow as its input.
    const std::string id = "GENR0001";
    Bytes bytes(id.begin(), id.end());
    Append(bytes, total);
    Append(bytes, piece);
    return bytes;
}

// The same bytes the generating module writes: byte i is i mod 251.
Bytes Expected(size_t size)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i % 251);
    return bytes;
}

TEST_F(ModuleLibraryStream, TheThreeNamesAreRegisteredInOrder)
{
    const auto& modules = PowerArcModules();
    ASSERT_EQ(modules.size(), 4u);
    EXPECT_EQ(modules[1].LibraryName, "ZedadODEZ.dll");
    EXPECT_EQ(modules[2].LibraryName, "DodirOZE.dll");
    EXPECT_EQ(modules[3].LibraryName, "RevurOVE.dll");
}

TEST_F(ModuleLibraryStream, ReadsFullPiecesUntilTheDataEnds)
{
    // Whatever size the module writes in, each Read fills its 4096 bytes until the data ends:
    // 10000 = 4096 + 4096 + 1808, then -1 for every later Read.
    for (int32_t writeSize : {10000, 100, 1}) {
        TMemorySource source(Generated(10000, writeSize));
        TPowerArcDecompressStream stream(source);
        std::vector<int64_t> progress;
        // OnProgress receives the running total after each Read that delivers bytes (4096, 8192,
        // 10000), and it is not called for the -1 reads.
        stream.OnProgress = [&](int64_t decoded) { progress.push_back(decoded); };

        Bytes decoded;
        std::vector<int32_t> results;
        uint8_t piece[4096];
        for (int i = 0; i < 5; ++i) {
            const int32_t got = stream.Read(piece, sizeof piece);
            results.push_back(got);
            if (got > 0)
                decoded.insert(decoded.end(), piece, piece + got);
        }
        EXPECT_EQ(results, (std::vector<int32_t>{4096, 4096, 1808, -1, -1})) << writeSize;
        EXPECT_EQ(progress, (std::vector<int64_t>{4096, 8192, 10000})) << writeSize;
        EXPECT_EQ(decoded, Expected(10000)) << writeSize;
        EXPECT_EQ(stream.Position(), 10000);
    }
}

TEST_F(ModuleLibraryStream, PassesTheSourceBehindTheIDToTheModule)
{
    Bytes data = Expected(300000);
    const std::string id = "PASS0001";
    Bytes input(id.begin(), id.end());
    input.insert(input.end(), data.begin(), data.end());
    TMemorySource source(input);
    TPowerArcDecompressStream stream(source);

    Bytes decoded;
    uint8_t piece[4096];
    int32_t got;
    while ((got = stream.Read(piece, sizeof piece)) > 0)
        decoded.insert(decoded.end(), piece, piece + got);
    EXPECT_EQ(got, -1);
    EXPECT_EQ(decoded, data);
}

TEST_F(ModuleLibraryStream, AFailingModuleJustEndsEarly)
{
    const std::string id = "FAIL0001";
    TMemorySource source(Bytes(id.begin(), id.end()));
    TPowerArcDecompressStream stream(source);
    uint8_t piece[4096];
    // The module writes 500 bytes and then throws. The stream hands out those 500 bytes, then ends
    // with -1 instead of passing on the error.
    EXPECT_EQ(stream.Read(piece, sizeof piece), 500);
    EXPECT_EQ(stream.Read(piece, sizeof piece), -1);
    EXPECT_EQ(Bytes(piece, piece + 500), Bytes(500, 'x'));
}

TEST_F(ModuleLibraryStream, DestroyedBeforeTheFirstRead)
{
    TMemorySource source(Generated(100000, 1000));
    { TPowerArcDecompressStream stream(source); }
    // 8 is the ID read by the constructor; any byte read by a worker would move the position
    // further.
    EXPECT_EQ(source.Position(), 8) << "no worker may have read the source";
}

TEST_F(ModuleLibraryStream, DestroyedWhileTheWorkerWaitsOnAFullPipe)
{
    // Far more than the pipe holds: the worker is blocked in a write.
    TMemorySource source(Generated(50'000'000, 4096));
    // 50 million bytes cannot fit in the pipe, so after one Read the worker stays blocked in a
    // write. reset must still return, or the test hangs.
    auto stream = std::make_unique<TPowerArcDecompressStream>(source);
    uint8_t piece[4096];
    ASSERT_EQ(stream->Read(piece, sizeof piece), 4096);
    stream.reset();
    SUCCEED() << "the destructor returned";
}

}  // namespace
}  // namespace kovrin
