// LZRW1-KH block decoder: exact outputs, rejections, round trips, bit flips.
#include "lzrw1kh.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "lzrw_test_encoder.h"

namespace kovrin {
namespace {

using Bytes = std::vector<uint8_t>;

// Fill byte of the destination before decoding, so a test can tell which bytes the decoder wrote.
constexpr uint8_t Untouched = 0xEE;

// Heap buffers, so that a read or write past their end is an invalid access.
struct TBlockBuffers {
    std::unique_ptr<TLzrwBuffer> source = std::make_unique<TLzrwBuffer>();
    std::unique_ptr<TLzrwBuffer> dest = std::make_unique<TLzrwBuffer>();

    // Bytes of the source past the stored block would decode as literals "Z"
    // if the decoder read them.
    explicit TBlockBuffers(const Bytes& stored)
    {
        source->fill('Z');
        dest->fill(Untouched);
        // Precondition: stored must not be longer than the buffer, since the copy writes from the
        // start of source without a size limit; callers assert or resize sizes before building
        // buffers.
        std::copy(stored.begin(), stored.end(), source->begin());
    }

    Bytes Decode(std::size_t storedSize)
    {
        // The decoder returns the decoded length. Only the first n bytes of dest are the result;
        // the rest keeps the fill for LeavesDestPastTheResultAsItWas. storedSize is narrowed to
        // uint16_t to match the decoder's parameter.
        const uint16_t n = LzrwDecompressBlock(*source, *dest, static_cast<uint16_t>(storedSize));
        return Bytes(dest->begin(), dest->begin() + n);
    }
};

// Builds fresh buffers on every call, so no case sees bytes left behind by another.
Bytes Decode(const Bytes& stored)
{
    return TBlockBuffers(stored).Decode(stored.size());
}

Bytes Repeat(std::size_t count, char c)
{
    return Bytes(count, static_cast<uint8_t>(c));
}

Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A compressed block of 16 literals "a".."p" under control word 0x0000.
Bytes SixteenLiterals()
{
    // Flag 0x00, then control word 0x0000: all sixteen bits clear make each of the sixteen items a
    // literal byte.
    Bytes b{0x00, 0x00, 0x00};
    for (char c = 'a'; c <= 'p'; ++c)
        b.push_back(static_cast<uint8_t>(c));
    return b;
}

// A writer holding runs of "R" that decode to exactly total bytes (total >= 16).
test::TLzrwItemWriter RunsOf(std::size_t total)
{
    test::TLzrwItemWriter w;
    while (total > 0) {
        // Splits total into runs of at most 4111 bytes without leaving a tail below the 16-byte
        // minimum run. For example, total 4120 would leave 9, so the first run takes 4120 - 16 =
        // 4104 and the second takes 16.
        std::size_t count = std::min<std::size_t>(total, 4111);
        if (total - count > 0 && total - count < 16)
            count = total - 16;
        w.Run(count, 'R');
        total -= count;
    }
    return w;
}

// The runs fill exactly total bytes, and the literal adds one more, which crosses the limit when
// total is LzrwBufferSize.
Bytes RunsThenLiteral(std::size_t total)
{
    test::TLzrwItemWriter w = RunsOf(total);
    w.Literal('x');
    return w.Block();
}

// A copy with offset 1 and count 3 after runs of LzrwBufferSize - 2 bytes ends one byte past the
// limit.
Bytes RunsThenCopy(std::size_t total)
{
    test::TLzrwItemWriter w = RunsOf(total);
    w.Copy(1, 3);
    return w.Block();
}

// name becomes the gtest case name through the lambda given to INSTANTIATE_TEST_SUITE_P, so it
// must be a unique identifier.
struct TDecodeCase {
    const char* name;
    Bytes stored;
    Bytes expected;
};

class LzrwDecodeTest : public ::testing::TestWithParam<TDecodeCase> {};

TEST_P(LzrwDecodeTest, DecodesToExactBytes)
{
    EXPECT_EQ(Decode(GetParam().stored), GetParam().expected);
}

// Bytes come in the order flag, control word, items. Only flag 0x80 makes a copied block; any
// other flag means compressed. A set control bit, from 0x8000 for the first item downward, marks a
// copy or run. In OffsetOneRepeatsLastByte, 0x4000 makes item 2 a copy; its bytes 0x00 0x1F give
// offset 1 and count 15 + 3 = 18, so the output is 1 + 18 = 19 'a'. In RunOf32, bytes 0x00 0x00
// 0x10 give offset 0, the run marker, and coded 16, so 16 + 16 = 32 'A'. A block that ends before
// its first item decodes to nothing.
INSTANTIATE_TEST_SUITE_P(
    Blocks, LzrwDecodeTest,
    ::testing::Values(
        TDecodeCase{"Empty", {}, {}},
        TDecodeCase{"FlagOnly", {0x80}, {}},
        TDecodeCase{"OneCompressedByte", {0x00}, {}},
        TDecodeCase{"CopiedBlock", {0x80, 'a', 'b', 'c'}, Text("abc")},
        TDecodeCase{"CompressedOfTwoBytes", {0x00, 0x12}, {}},
        TDecodeCase{"ControlWordWithoutItems", {0x00, 0xFF, 0xFF}, {}},
        TDecodeCase{"Flag00IsCompressed", {0x00, 0x00, 0x00, 'x'}, Text("x")},
        TDecodeCase{"Flag40IsCompressed", {0x40, 0x00, 0x00, 'x'}, Text("x")},
        TDecodeCase{"FlagFFIsCompressed", {0xFF, 0x00, 0x00, 'x'}, Text("x")},
        TDecodeCase{"Flag81IsCompressed", {0x81, 0x00, 0x00, 'x'}, Text("x")},
        TDecodeCase{"OffsetOneRepeatsLastByte", {0x40, 0x40, 0x00, 0x61, 0x00, 0x1F}, Repeat(19, 'a')},
        TDecodeCase{"RunOf32", {0x40, 0x80, 0x00, 0x00, 0x00, 0x10, 0x41}, Repeat(32, 'A')},
        TDecodeCase{"LongestRun", {0x00, 0x80, 0x00, 0x00, 0x0F, 0xFF, 0x41}, Repeat(4111, 'A')},
        TDecodeCase{"ShortestRun", {0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x41}, Repeat(16, 'A')},
        // "ab" then offset 2, count 5: the copy reads bytes it writes itself.
        TDecodeCase{"OverlappingCopy", {0x00, 0x20, 0x00, 'a', 'b', 0x00, 0x22}, Text("abababa")},
        // "abcdef" then offset 6, count 3: reaches back to index 0 exactly.
        TDecodeCase{"CopyFromFirstByte",
                    {0x00, 0x02, 0x00, 'a', 'b', 'c', 'd', 'e', 'f', 0x00, 0x60}, Text("abcdefabc")},
        TDecodeCase{"SixteenLiteralsNeedNoSecondControlWord", SixteenLiterals(),
                    Text("abcdefghijklmnop")},
        TDecodeCase{"SecondControlWord", Concat({SixteenLiterals(), {0x00, 0x00, 'q'}}),
                    Text("abcdefghijklmnopq")},
        TDecodeCase{"SecondControlWordGovernsARun",
                    Concat({SixteenLiterals(), {0x80, 0x00, 0x00, 0x00, 0x00, 'q'}}),
                    Concat({Text("abcdefghijklmnop"), Repeat(16, 'q')})},
        TDecodeCase{"DecodedSizeAtTheLimit", RunsOf(LzrwBufferSize).Block(), Repeat(LzrwBufferSize, 'R')}),
    [](const auto& param) { return std::string(param.param.name); });

struct TRejectCase {
    const char* name;
    Bytes stored;
};

class LzrwRejectTest : public ::testing::TestWithParam<TRejectCase> {};

TEST_P(LzrwRejectTest, RejectsBlock)
{
    // Decode must throw ELzrwError; a case that returns any output, even an empty one, fails.
    EXPECT_THROW(Decode(GetParam().stored), ELzrwError);
}

// CopyBeforeFirstByte holds bytes 0x00 0x13, meaning offset 1 and count 6, with no output yet to
// copy from. CopyReachesTooFarBack asks for offset 2 after one literal. Each PastTheLimit case
// ends exactly one byte beyond LzrwBufferSize. A control word that starts after earlier items must
// be whole and followed by an item, unlike one at the block start.
INSTANTIATE_TEST_SUITE_P(
    Blocks, LzrwRejectTest,
    ::testing::Values(
        TRejectCase{"CopyBeforeFirstByte", {0x00, 0x80, 0x00, 0x00, 0x13}},
        TRejectCase{"CopyReachesTooFarBack", {0x00, 0x40, 0x00, 'a', 0x00, 0x2F}},
        TRejectCase{"CopyOfLargestOffsetAtStart", {0x00, 0x80, 0x00, 0xFF, 0xFF}},
        TRejectCase{"EndsInsideCopy", {0x00, 0x40, 0x00, 'a', 0x00}},
        TRejectCase{"EndsInsideRunAfterTwoBytes", {0x00, 0x80, 0x00, 0x00, 0x0F}},
        TRejectCase{"EndsInsideRunAfterThreeBytes", {0x00, 0x80, 0x00, 0x00, 0x0F, 0xFF}},
        TRejectCase{"EndsAfterFirstByteOfControlWord", Concat({SixteenLiterals(), {0x00}})},
        TRejectCase{"ControlWordWithoutItem", Concat({SixteenLiterals(), {0x00, 0x00}})},
        TRejectCase{"RunPastTheLimit", RunsOf(LzrwBufferSize + 1).Block()},
        TRejectCase{"LiteralPastTheLimit", RunsThenLiteral(LzrwBufferSize)},
        TRejectCase{"CopyPastTheLimit", RunsThenCopy(LzrwBufferSize - 2)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LzrwDecompressBlock, LeavesDestPastTheResultAsItWas)
{
    // Control word 0x8000 followed by one run of 32 'A', all from 7 stored bytes.
    TBlockBuffers buffers({0x40, 0x80, 0x00, 0x00, 0x00, 0x10, 0x41});
    ASSERT_EQ(buffers.Decode(7).size(), 32u);
    // Every byte past the 32 decoded must still hold the fill set by the constructor.
    EXPECT_EQ(Bytes(buffers.dest->begin() + 32, buffers.dest->end()),
              Repeat(LzrwBufferSize - 32, static_cast<char>(Untouched)));
}

TEST(LzrwDecompressBlock, StoredSizeAboveTheBufferIsRejected)
{
    TBlockBuffers buffers({0x80});
    // The stored block itself is one byte; only the stated size exceeds the buffer, and that alone
    // must be rejected.
    EXPECT_THROW(buffers.Decode(LzrwBufferSize + 1), ELzrwError);
}

TEST(LzrwDecompressBlock, CopiedBlockOfFullBuffer)
{
    Bytes stored(LzrwBufferSize, 'c');
    // Flag 0x80 marks a copied block, so the remaining LzrwBufferSize - 1 bytes come out
    // unchanged.
    stored[0] = 0x80;
    EXPECT_EQ(Decode(stored), Repeat(LzrwBufferSize - 1, 'c'));
}

// The stored block fills the buffer and its last item, a run, is cut short:
// reading the whole item would leave the heap buffer.
TEST(LzrwDecompressBlock, FullBufferEndingInsideRunIsRejected)
{
    test::TLzrwItemWriter w;
    // Each literal adds one byte, or three when it opens a control word, so the loop stops with
    // the block between LzrwBufferSize - 2 and LzrwBufferSize bytes.
    while (w.Block().size() < LzrwBufferSize - 2)
        w.Literal('t');
    // The run adds at least four bytes, which pushes the block past the buffer; the assert
    // confirms this before the cut.
    w.Run(16, 'x');
    Bytes stored = w.Block();
    ASSERT_GT(stored.size(), LzrwBufferSize);
    // The cut leaves the run flagged in its control word but missing at least its last two bytes.
    stored.resize(LzrwBufferSize);
    EXPECT_THROW(Decode(stored), ELzrwError);
}

// Concatenates words picked by a seeded mt19937, then cuts the result to size. The few words
// repeat often, which gives the encoder hash-found copies, and the fixed seed makes every run see
// the same data.
Bytes TextLike(std::size_t size, unsigned seed)
{
    static const char* const words[] = {"the ", "installer ", "copies ", "files ", "into ",
                                        "a ", "folder ", "and ", "records ", "each ",
                                        "shortcut. ", "<html> ", "</p>\r\n", "editor "};
    std::mt19937 rng(seed);
    Bytes out;
    while (out.size() < size) {
        // sizeof words / sizeof *words counts the entries, so rng() % 14 picks any word.
        const std::string w = words[rng() % (sizeof words / sizeof *words)];
        out.insert(out.end(), w.begin(), w.end());
    }
    out.resize(size);
    return out;
}

// Runs of 1 to 5000 equal bytes with values 0 to 3. Long runs become run items; short ones become
// copies or literals.
Bytes RunHeavy(std::size_t size, unsigned seed)
{
    std::mt19937 rng(seed);
    Bytes out;
    while (out.size() < size)
        out.insert(out.end(), 1 + rng() % 5000, static_cast<uint8_t>(rng() % 4));
    out.resize(size);
    return out;
}

// Every byte is the low 8 bits of one mt19937 draw.
Bytes Random(std::size_t size, unsigned seed)
{
    std::mt19937 rng(seed);
    Bytes out(size);
    for (uint8_t& b : out)
        b = static_cast<uint8_t>(rng());
    return out;
}

// Short periods only overlapping copies can express.
Bytes Periodic(std::size_t size)
{
    Bytes out;
    // Periods step 2, 4, ..., 18, then 18 % 17 + 2 = 3, 5, ..., 17, then 17 % 17 + 2 = 2 again.
    // Each period writes up to 40 bytes 'a' + k % period, with k restarting at 0.
    for (std::size_t period = 2; out.size() < size; period = period % 17 + 2)
        for (std::size_t k = 0; k < 40 && out.size() < size; ++k)
            out.push_back(static_cast<uint8_t>('a' + k % period));
    return out;
}

struct TRoundTripCase {
    const char* name;
    Bytes plain;
};

class LzrwRoundTripTest : public ::testing::TestWithParam<TRoundTripCase> {};

TEST_P(LzrwRoundTripTest, DecodesWhatWasEncoded)
{
    const Bytes& plain = GetParam().plain;
    const Bytes stored = test::LzrwEncodeBlock(plain.data(), plain.size());
    // The stored block must fit the source buffer before Decode copies it in.
    ASSERT_LE(stored.size(), LzrwBufferSize);
    EXPECT_EQ(Decode(stored), plain);
}

INSTANTIATE_TEST_SUITE_P(
    Data, LzrwRoundTripTest,
    ::testing::Values(TRoundTripCase{"Nothing", {}}, TRoundTripCase{"OneByte", {'x'}},
                      TRoundTripCase{"TextLike", TextLike(32000, 1)},
                      TRoundTripCase{"FullTextLike", TextLike(LzrwBufferSize - 1, 2)},
                      TRoundTripCase{"RunHeavy", RunHeavy(LzrwBufferSize - 1, 3)},
                      TRoundTripCase{"RandomFallsBackToCopied", Random(20000, 4)},
                      TRoundTripCase{"Periodic", Periodic(30000)},
                      TRoundTripCase{"FullRun", Repeat(LzrwBufferSize - 1, 'r')}),
    [](const auto& param) { return std::string(param.param.name); });

// Every single-bit change of a small block gives a rejection or an output
// that stays inside the buffer; the sanitizers catch any other access.
TEST(LzrwDecompressBlock, EveryBitFlipIsRejectedOrDecoded)
{
    const Bytes plain = Concat({TextLike(300, 5), Repeat(40, 'z'), Periodic(60)});
    const Bytes stored = test::LzrwEncodeBlock(plain.data(), plain.size());
    // Flag 0x00 confirms the encoder chose the compressed form, so flips land on control words and
    // items rather than on raw bytes of a copied block.
    ASSERT_EQ(stored[0], 0x00);
    // The unflipped block must decode first, so any failure below comes from a flip.
    ASSERT_EQ(Decode(stored), plain);
    for (std::size_t bit = 0; bit < stored.size() * 8; ++bit) {
        Bytes flipped = stored;
        // Byte bit / 8 gets mask 1u << (bit % 8), because % binds tighter than <<; bit 13, for
        // example, flips mask 0x20 of byte 1. Flipping bit 7 of byte 0 turns the flag into 0x80, a
        // copied block.
        flipped[bit / 8] = static_cast<uint8_t>(flipped[bit / 8] ^ (1u << bit % 8));
        try {
            // A rejection is caught and accepted. Any other exception fails the test, and every
            // decoded output must stay within LzrwBufferSize.
            EXPECT_LE(Decode(flipped).size(), LzrwBufferSize);
        } catch (const ELzrwError&) {
        }
    }
}

}  // namespace
}  // namespace kovrin
