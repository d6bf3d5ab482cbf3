// bzip2 decompression stream over a source: reading through, the end of the
// data, damaged input, position queries, a shared source and bit flips.
#include "bz_lib.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "memory_source.h"

namespace kovrin {
namespace {

using Bytes = std::vector<uint8_t>;
using test::TMemorySource;

// Size of each read in these tests; ReadsEveryByteThenOnlyZero checks every full read against it.
constexpr int32_t ReadSize = 4096;

// The output buffer is the input size plus 1% plus 600 bytes, bzip2's worst-case bound: 400000
// bytes give 404600. Any result other than BZ_OK, such as output that still did not fit, throws.
Bytes Compress(const Bytes& plain, int blockSize100k = 9)
{
    std::vector<char> out(plain.size() + plain.size() / 100 + 600);
    auto outSize = static_cast<unsigned>(out.size());
    std::vector<char> in(plain.begin(), plain.end());
    const int rc = BZ2_bzBuffToBuffCompress(out.data(), &outSize, in.data(),
                                            static_cast<unsigned>(in.size()), blockSize100k, 0, 0);
    if (rc != BZ_OK)
        throw std::runtime_error("test data did not compress");
    // Only the first outSize bytes hold the compressed stream.
    return Bytes(out.begin(), out.begin() + outSize);
}

// Text with stretches of noise, so that the compressed form spans several
// refills of the 65536-byte input buffer and several bzip2 blocks.
Bytes SampleData(std::size_t size)
{
    // The fixed seed gives the same noise on every run, so failures repeat.
    std::mt19937 rng(7);
    Bytes out;
    const std::string line = "<p>Kovrin installs the editor into the chosen folder.</p>\r\n";
    while (out.size() < size) {
        out.insert(out.end(), line.begin(), line.end());
        // Each line is followed by 40 random bytes, which compress poorly and keep the compressed
        // size large.
        for (int k = 0; k < 40; ++k)
            out.push_back(static_cast<uint8_t>(rng()));
    }
    // The last pass may overshoot, so the result is trimmed to exactly size bytes.
    out.resize(size);
    return out;
}

const Bytes& Plain()
{
    // The function-local static is built once, on first use, and then shared by all the tests.
    static const Bytes plain = SampleData(400000);
    return plain;
}

const Bytes& Compressed()
{
    // A block size of 1 means 100000-byte blocks, so the 400000 plain bytes need at least 4 bzip2
    // blocks.
    static const Bytes compressed = Compress(Plain(), 1);
    return compressed;
}

// Reads 4096 bytes at a time until a Read returns 0; records each count.
Bytes ReadThrough(TStream& stream, std::vector<int32_t>* counts = nullptr)
{
    Bytes out;
    Bytes chunk(ReadSize);
    for (;;) {
        const int32_t n = stream.Read(chunk.data(), ReadSize);
        if (counts)
            counts->push_back(n);
        // A negative count also ends the loop without adding anything; when counts is given, its
        // last entry is the count that ended the loop.
        if (n <= 0)
            return out;
        out.insert(out.end(), chunk.begin(), chunk.begin() + n);
    }
}

// Returns the message of an EBZDecompressionError, or "no error" when the action ends normally;
// any other exception passes through to the test.
std::string ErrorText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EBZDecompressionError& e) {
        return e.what();
    }
    return "no error";
}

TEST(BZDecompressionStream, CompressedDataSpansSeveralRefills)
{
    // Guards the other tests: unless the compressed data is more than two input buffers long, they
    // would never exercise a refill.
    ASSERT_GT(Compressed().size(), 2u * TCustomBZip2Stream::InputBufferSize);
}

TEST(BZDecompressionStream, ReadsEveryByteThenOnlyZero)
{
    TMemorySource source(Compressed());
    TBZDecompressionStream stream(source);
    std::vector<int32_t> counts;
    EXPECT_EQ(ReadThrough(stream, &counts), Plain());
    // Only the last non-empty Read may be short.
    for (std::size_t k = 0; k + 2 < counts.size(); ++k)
        EXPECT_EQ(counts[k], ReadSize) << "read " << k;
    // Once the end is reached, further reads keep returning 0 instead of failing.
    Bytes more(ReadSize);
    EXPECT_EQ(stream.Read(more.data(), ReadSize), 0);
    EXPECT_EQ(stream.Read(more.data(), ReadSize), 0);
}

TEST(BZDecompressionStream, StartsAtTheSourcePositionItWasCreatedAt)
{
    // Eight bytes that are not bzip2 come first; the source is moved past them before the stream
    // is created, and decoding still yields the plain bytes.
    Bytes prefixed = {'B', 'Z', 'I', 'P', '0', '0', '0', '1'};
    prefixed.insert(prefixed.end(), Compressed().begin(), Compressed().end());
    TMemorySource source(prefixed);
    source.Seek(8, soFromBeginning);
    TBZDecompressionStream stream(source);
    EXPECT_EQ(ReadThrough(stream), Plain());
}

struct TEndCase {
    const char* name;
    Bytes source;
    const char* outcome;  // what reading through ends with
};

Bytes WithExtraByte()
{
    Bytes b = Compress(SampleData(10000));
    b.push_back(0);
    return b;
}

Bytes WithWrongBlockChecksum()
{
    Bytes b = Compress(SampleData(10000));
    b[10] = static_cast<uint8_t>(b[10] ^ 0x01);  // after "BZh9" and the block magic
    return b;
}

Bytes WithDamagedBody()
{
    Bytes b = Compress(SampleData(10000));
    // Inverts the 20 bytes from offset 40 to 59, well inside the first block.
    for (std::size_t k = 40; k < 60; ++k)
        b[k] = static_cast<uint8_t>(~b[k]);
    return b;
}

// The bytes are taken by value, so the caller's copy keeps its full length.
Bytes Cut(Bytes b, std::size_t size)
{
    b.resize(size);
    return b;
}

class BZDecompressionEndTest : public ::testing::TestWithParam<TEndCase> {};

TEST_P(BZDecompressionEndTest, EndsAsExpected)
{
    TMemorySource source(GetParam().source);
    TBZDecompressionStream stream(source);
    EXPECT_EQ(ErrorText([&] { ReadThrough(stream); }), GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BZDecompressionEndTest,
    ::testing::Values(TEndCase{"Empty", {}, "no error"},
                      TEndCase{"OnlyTheHeader", {'B', 'Z', 'h', '9'}, "no error"},
                      TEndCase{"CutBeforeTheEndMarker", Cut(Compress(SampleData(10000)), 300),
                               "no error"},
                      TEndCase{"ExtraByteAfterTheEnd", WithExtraByte(), "error -1"},
                      TEndCase{"WrongBlockChecksum", WithWrongBlockChecksum(), "error -4"},
                      TEndCase{"DamagedBody", WithDamagedBody(), "error -4"},
                      TEndCase{"NotBzip2", {'P', 'K', 3, 4, 0, 0}, "error -5"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BZDecompressionStream, ReadOfNothingDecodesNothing)
{
    TMemorySource source(Compressed());
    TBZDecompressionStream stream(source);
    Bytes chunk(ReadSize);
    // A count of zero or below reads nothing from the source and leaves both positions at 0.
    EXPECT_EQ(stream.Read(chunk.data(), 0), 0);
    EXPECT_EQ(stream.Read(chunk.data(), -5), 0);
    EXPECT_EQ(source.Position(), 0);
    EXPECT_EQ(stream.Position(), 0);
}

TEST(BZDecompressionStream, SeekOnlyReportsThePosition)
{
    TMemorySource source(Compressed());
    TBZDecompressionStream stream(source);
    Bytes first(10000);
    ASSERT_EQ(stream.Read(first.data(), 10000), 10000);
    EXPECT_EQ(stream.Seek(0, soFromCurrent), 10000);
    // An offset of 5 from the current position still returns 10000: Seek reports the position and
    // moves nothing.
    EXPECT_EQ(stream.Seek(5, soFromCurrent), 10000);
    for (const auto& [offset, origin] : {std::pair{int64_t{0}, soFromBeginning},
                                         std::pair{int64_t{-1}, soFromCurrent},
                                         std::pair{int64_t{0}, soFromEnd}})
        EXPECT_EQ(ErrorText([&, o = offset, g = origin] { stream.Seek(o, g); }),
                  "Invalid stream operation");
    EXPECT_EQ(ErrorText([&] { stream.Write(first.data(), 1); }), "Invalid stream operation");
    // Nothing was skipped: reading on continues at byte 10000.
    Bytes rest = ReadThrough(stream);
    first.insert(first.end(), rest.begin(), rest.end());
    EXPECT_EQ(first, Plain());
}

TEST(BZDecompressionStream, ProgressReportsTheRunningCountOnEveryRead)
{
    TMemorySource source(Compressed());
    TBZDecompressionStream stream(source);
    std::vector<int64_t> reported;
    // OnProgress receives the running total of decoded bytes.
    stream.OnProgress = [&](int64_t decoded) { reported.push_back(decoded); };
    Bytes chunk(ReadSize);
    int64_t total = 0;
    for (;;) {
        const std::size_t before = reported.size();
        const int32_t n = stream.Read(chunk.data(), ReadSize);
        if (n == 0)
            break;
        total += n;
        // Each non-empty Read must report at least once, the reports must never go down, and the
        // last one must equal the total so far.
        ASSERT_GT(reported.size(), before);
        for (std::size_t k = before + 1; k < reported.size(); ++k)
            EXPECT_LE(reported[k - 1], reported[k]);
        EXPECT_EQ(reported.back(), total);
    }
    EXPECT_EQ(total, static_cast<int64_t>(Plain().size()));
}

TEST(BZDecompressionStream, ContinuesWhereItLeftOffWhenTheSourceWasMoved)
{
    // The source is moved to 0, to 3 or to 100000 after each read, yet the full plain bytes come
    // out, so the stream keeps its own place in the source instead of reading from wherever the
    // source was left.
    for (const int64_t movedTo : {int64_t{0}, int64_t{3}, int64_t{100000}}) {
        TMemorySource source(Compressed());
        TBZDecompressionStream stream(source);
        Bytes out;
        Bytes chunk(ReadSize);
        for (int32_t n = 1; n > 0;) {
            n = stream.Read(chunk.data(), ReadSize);
            out.insert(out.end(), chunk.begin(), chunk.begin() + std::max(n, 0));
            source.Seek(movedTo, soFromBeginning);
        }
        EXPECT_EQ(out, Plain()) << "source moved to " << movedTo;
    }
}

// Every single-bit change of a small stream ends in an error of the stream or
// in a prefix of the original bytes (a change that makes the data seem longer
// ends early, like a cut source); the sanitizers catch any invalid access.
TEST(BZDecompressionStream, EveryBitFlipIsRejectedOrDecoded)
{
    const Bytes plain = SampleData(300);
    const Bytes compressed = Compress(plain, 1);
    for (std::size_t bit = 0; bit < compressed.size() * 8; ++bit) {
        Bytes flipped = compressed;
        // Bit b is bit b % 8 of byte b / 8: bit 13 flips mask 0x20 in byte 1.
        flipped[bit / 8] = static_cast<uint8_t>(flipped[bit / 8] ^ (1u << bit % 8));
        TMemorySource source(flipped);
        try {
            TBZDecompressionStream stream(source);
            const Bytes out = ReadThrough(stream);
            // The output may be shorter than the plain bytes but must be a prefix of them.
            ASSERT_LE(out.size(), plain.size()) << "bit " << bit;
            EXPECT_TRUE(std::equal(out.begin(), out.end(), plain.begin())) << "bit " << bit;
        } catch (const EBZip2Error&) {
        }
    }
}

TEST(CheckBzDecompress, RaisesForNegativeResultsOnly)
{
    // Results that are not negative come back unchanged; negative ones raise an error whose
    // message carries the code.
    EXPECT_EQ(CheckBzDecompress(BZ_OK), BZ_OK);
    EXPECT_EQ(CheckBzDecompress(BZ_STREAM_END), BZ_STREAM_END);
    EXPECT_EQ(ErrorText([] { CheckBzDecompress(BZ_DATA_ERROR); }), "error -4");
    EXPECT_EQ(ErrorText([] { CheckBzDecompress(BZ_MEM_ERROR); }), "error -3");
}

TEST(BzAllocBlock, RefusesSizesThatDoNotFit)
{
    // A negative count or size gives null instead of a block.
    EXPECT_EQ(BzAllocBlock(nullptr, -1, 16), nullptr);
    EXPECT_EQ(BzAllocBlock(nullptr, 16, -1), nullptr);
    if (sizeof(std::size_t) == 4) {
        // With a 32-bit size_t, 65536 times 65536 is 2^32, which does not fit, so the request is
        // refused.
        EXPECT_EQ(BzAllocBlock(nullptr, 0x10000, 0x10000), nullptr);
    }
    void* block = BzAllocBlock(nullptr, 100, 8);
    ASSERT_NE(block, nullptr);
    // 100 items of 8 bytes make 800 bytes, so 799 is the last byte of the block; writing it checks
    // that the full product was allocated.
    static_cast<char*>(block)[799] = 1;
    BzReleaseBlock(nullptr, block);
}

#ifdef BZ_NO_STDIO
extern "C" void bz_internal_error(int errcode);

// Built only when bzip2 is compiled with BZ_NO_STDIO. The derived exception is caught first, so an
// internal error must raise an EBZip2Error that is not an EBZDecompressionError.
TEST(BzInternalError, RaisesCompressionError)
{
    try {
        bz_internal_error(1007);
        FAIL() << "no exception";
    } catch (const EBZDecompressionError&) {
        FAIL() << "an internal error is no decompression error";
    } catch (const EBZip2Error& e) {
        EXPECT_STREQ(e.what(), "Compression Error 1007");
    }
}
#endif

TEST(GetBZIPModuleInfo, DescribesTheBuiltInModule)
{
    const TPowerArcModuleInfo* info = GetBZIPModuleInfo();
    // Repeated calls return the same pointer.
    ASSERT_EQ(info, GetBZIPModuleInfo());
    EXPECT_STREQ(info->Signature, "AA6F3C60-37D7-11D4-B4BF-D80DBEC04C01");
    EXPECT_STREQ(info->ModuleName, "BZIP");
    EXPECT_EQ(std::string(info->Description).rfind("BWT Compression engine", 0), 0u);
    // An empty option list starts with its terminating zero.
    EXPECT_EQ(info->OptionNames[0], '\0');
    EXPECT_EQ(std::string(info->ModuleID, 8), "BZIP0001");
}

}  // namespace
}  // namespace kovrin
