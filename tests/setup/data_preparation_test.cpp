// The window-free steps of preparing the data file: plain file names,
// progress figures, the chunked copy and the licence range.
#include "data_preparation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "file_stream.h"
#include "test_files.h"

namespace kovrin {
namespace {
using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;

// For the name data.cab, method "0" inside the package gives the folder plus the name with ".datt"
// appended. Method "0" with an external package gives the bare name. Methods "1" and "2" give
// T\data.cab.dat whether or not the package is external.
TEST(PlainDataFilePathTest, FollowsTheMethodAndThePackageKind)
{
    struct Case {
        const char* method;
        bool external;
        const char* path;
    } const cases[] = {
        {"0", false, "T\\data.cab.datt"}, {"0", true, "data.cab"},
        {"1", false, "T\\data.cab.dat"},  {"1", true, "T\\data.cab.dat"},
        {"2", false, "T\\data.cab.dat"},  {"2", true, "T\\data.cab.dat"},
    };
    // Streaming the method and the flag names the failing case, because several cases expect the
    // same path.
    for (const auto& c : cases)
        EXPECT_EQ(PlainDataFilePath(c.method, c.external, "T\\", "data.cab"), c.path) << c.method << c.external;
    // The copy is always data.cab.datt; another name points the reader elsewhere.
    EXPECT_EQ(PlainDataFilePath("0", false, "T\\", "other.bin"), "T\\other.bin.datt");
}

// PercentDone is step/steps as a percentage, with exact halves going to the even integer. 1/8 is
// 12.5 and gives 12, 3/8 is 37.5 and gives 38, 1/200 is 0.5 and gives 0, and 3/200 is 1.5 and
// gives 2. Zero steps gives 0 rather than a division by zero.
TEST(PercentDoneTest, RoundsHalvesToTheEvenNeighbour)
{
    struct Case {
        int64_t step, steps;
        int32_t percent;
    } const cases[] = {
        {1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {7, 8, 88}, {1, 200, 0}, {3, 200, 2},
        {1, 3, 33}, {2, 3, 67}, {1, 1, 100}, {0, 5, 0}, {1, 0, 0}, {40000, 40000, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PercentDone(c.step, c.steps), c.percent) << c.step << "/" << c.steps;
}

// ChunkCount rounds up. 32721 bytes is one full 32720-byte chunk and a one-byte rest, so 2. Zero
// and negative sizes give no chunks.
TEST(ChunkCountTest, CountsAShortLastChunk)
{
    EXPECT_EQ(ChunkCount(0, 32720), 0);
    EXPECT_EQ(ChunkCount(-5, 32720), 0);
    EXPECT_EQ(ChunkCount(1, 32720), 1);
    EXPECT_EQ(ChunkCount(32720, 32720), 1);
    EXPECT_EQ(ChunkCount(32721, 32720), 2);
    EXPECT_EQ(ChunkCount(3 * 32720, 32720), 3);
}

class FileCopyTest : public ::testing::Test {
protected:
    // Adding i / 251 to i * 7 shifts every byte 256 positions later by 1 or 2, so the pattern
    // never repeats at 256 and a copy taken from a wrong offset cannot match by accident.
    std::string Bytes(size_t count)
    {
        std::string bytes(count, '\0');
        for (size_t i = 0; i < count; ++i)
            bytes[i] = static_cast<char>(i * 7 + i / 251);
        return bytes;
    }

    ScratchDir scratch;
};

// 70000 bytes through a 32720-byte buffer go as 32720, 32720 and 4560. Progress is therefore
// reported as (chunk, chunks) pairs (1,3), (2,3) and (3,3), and the copy must equal exactly that
// slice of the source.
TEST_F(FileCopyTest, CopiesARangeChunkByChunkWithProgress)
{
    const std::string source = Bytes(100000);
    WriteBytes(scratch.File("program"), source);
    WriteBytes(scratch.File("copy"), "");
    std::vector<std::pair<int64_t, int64_t>> calls;
    {
        TFileStream program(scratch.File("program"), fmOpenRead);
        TFileStream copy(scratch.File("copy"), fmOpenWrite);
        // The copy starts at the source's current position, so the expected bytes begin at offset
        // 1000, not 0.
        program.SetPosition(1000);
        std::vector<char> buffer(32720);
        CopyInChunks(program, copy, 70000, buffer,
                     [&](int64_t chunk, int64_t chunks) { calls.emplace_back(chunk, chunks); });
    }
    EXPECT_EQ(ReadBytes(scratch.File("copy")), source.substr(1000, 70000));
    const std::vector<std::pair<int64_t, int64_t>> expected{{1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(calls, expected);
}

// Only 49000 bytes follow offset 1000 in a 50000-byte file, so asking for 50000 runs out of source
// and must raise EStreamError.
TEST_F(FileCopyTest, ASourceCutShortFailsTheCopy)
{
    WriteBytes(scratch.File("program"), Bytes(50000));
    WriteBytes(scratch.File("copy"), "");
    TFileStream program(scratch.File("program"), fmOpenRead);
    TFileStream copy(scratch.File("copy"), fmOpenWrite);
    program.SetPosition(1000);
    std::vector<char> buffer(32720);
    // {} passes no progress function.
    EXPECT_THROW(CopyInChunks(program, copy, 50000, buffer, {}), EStreamError);
}

// A target that takes at most capacity bytes, as a full disk does.
class FullTarget : public TStream {
public:
    // capacity is the total number of bytes the target accepts over all writes.
    explicit FullTarget(int32_t capacity) : left_(capacity) {}
    int32_t Read(void*, int32_t) override { return 0; }
    // Each write takes min(count, left) and reports that number, so once capacity is used up a
    // write comes back short. Read and Seek do nothing.
    int32_t Write(const void*, int32_t count) override
    {
        const int32_t taken = std::min(count, left_);
        left_ -= taken;
        return taken;
    }
    int64_t Seek(int64_t, TSeekOrigin) override { return 0; }

private:
    int32_t left_;
};

// The first 32720-byte chunk fits in 40000. The second is accepted for only 7280 bytes, and that
// short write must surface as EStreamError.
TEST_F(FileCopyTest, AFullTargetFailsTheCopy)
{
    WriteBytes(scratch.File("program"), Bytes(50000));
    TFileStream program(scratch.File("program"), fmOpenRead);
    FullTarget copy(40000);
    std::vector<char> buffer(32720);
    EXPECT_THROW(CopyInChunks(program, copy, 50000, buffer, {}), EStreamError);
}

// firstEntryStart counts positions from 1; expectedLength is how many leading bytes become the
// licence; fails expects ELicenceError instead.
struct LicenceCase {
    const char* name;
    int64_t firstEntryStart;
    size_t expectedLength;  // of the 5000-byte data file
    bool fails;
};

class LicenceRangeTest : public FileCopyTest, public ::testing::WithParamInterface<LicenceCase> {};

// The licence is positions 1 to firstEntryStart - 1. So 1201 copies 1200 bytes, 1 copies none and
// 5001 copies all 5000. A start of 5002 or more, zero, a negative start or the lowest 32-bit value
// raises ELicenceError. The callback runs once per copied byte, so bytesSeen equals the length.
TEST_P(LicenceRangeTest, CopiesPositionsOneToTheFirstEntryOrFails)
{
    const auto& c = GetParam();
    const std::string data = Bytes(5000);
    WriteBytes(scratch.File("data"), data);
    int64_t bytesSeen = 0;
    auto copy = [&] {
        TFileStream in(scratch.File("data"), fmOpenRead);
        // fmCreate makes a new, empty output file for the run.
        TFileStream out(scratch.File("Licencia.txt"), fmCreate);
        CopyLicenceText(in, out, c.firstEntryStart, [&] { ++bytesSeen; });
    };
    if (c.fails) {
        EXPECT_THROW(copy(), ELicenceError);
        return;
    }
    copy();
    EXPECT_EQ(ReadBytes(scratch.File("Licencia.txt")), data.substr(0, c.expectedLength));
    EXPECT_EQ(bytesSeen, int64_t(c.expectedLength));
}

// The last argument names each instance after its case's name field, so a failure reports which
// range broke.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LicenceRangeTest,
    ::testing::Values(LicenceCase{"EntryAtOne", 1, 0, false}, LicenceCase{"Some", 1201, 1200, false},
                      LicenceCase{"WholeFile", 5001, 5000, false},
                      LicenceCase{"PastTheEnd", 5002, 0, true}, LicenceCase{"FarPast", 2000000000, 0, true},
                      LicenceCase{"Zero", 0, 0, true}, LicenceCase{"Negative", -7, 0, true},
                      LicenceCase{"Lowest", -2147483647 - 1, 0, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A start of 200001 copies the first 200000 of 300000 bytes, a length that crosses the read
// buffer. The per-byte callback must still run exactly 200000 times.
TEST_F(FileCopyTest, ALongLicenceCrossesTheReadBuffer)
{
    const std::string data = Bytes(300000);
    WriteBytes(scratch.File("data"), data);
    int64_t bytesSeen = 0;
    {
        TFileStream in(scratch.File("data"), fmOpenRead);
        TFileStream out(scratch.File("Licencia.txt"), fmCreate);
        CopyLicenceText(in, out, 200001, [&] { ++bytesSeen; });
    }
    EXPECT_EQ(ReadBytes(scratch.File("Licencia.txt")), data.substr(0, 200000));
    EXPECT_EQ(bytesSeen, 200000);
}

// Each lone LF, lone CR and LF CR pair becomes one CR LF. CR CR LF counts as two breaks: a lone
// CR, then CR LF. An existing CR LF stays, empty input stays empty, and bytes above 0x7F pass
// through unchanged.
TEST(AdjustLineBreaksTest, MakesEveryBreakCrLf)
{
    struct Case {
        const char* in;
        const char* out;
    } const cases[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n"}, {"a\nb", "a\r\nb"}, {"a\rb", "a\r\nb"},
        {"a\n\rb", "a\r\nb"},         {"a\n\nb", "a\r\n\r\nb"}, {"a\r\r\nb", "a\r\n\r\nb"},
        {"", ""},                     {"\xe8\x9e", "\xe8\x9e"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdjustLineBreaks(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace kovrin
