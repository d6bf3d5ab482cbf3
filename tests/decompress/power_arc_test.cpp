// The PowerArc stream over the built-in bzip2 module, and the errors of every PowerArc stream.
#include <bzlib.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bz_lib.h"
#include "memory_source.h"
#include "power_arc.h"
#include "power_arc_modules.h"

namespace kovrin {
namespace {

using test::TMemorySource;
using Bytes = std::vector<uint8_t>;

// Deterministic test data: byte i is (i*31 + i/1000) mod 256, so the pattern shifts by one every
// 1000 bytes. For example, i=1000 gives (31000+1) mod 256 = 25, where the plain 31-step pattern
// would give 24.
Bytes Plain(size_t size)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((i * 31 + i / 1000) % 256);
    return bytes;
}

// A PowerArc stream built here is only the module ID's bytes followed directly by the module's
// data, with no length or separator between them.
Bytes PowerArc(const std::string& moduleID, const Bytes& data)
{
    Bytes bytes(moduleID.begin(), moduleID.end());
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

Bytes BZip2(const Bytes& plain)
{
    // bzip2's worst-case output is the input plus 1% plus 600 bytes, so this buffer holds any
    // result. BZ2_bzBuffToBuffCompress overwrites outSize with the count it wrote, and only those
    // bytes are returned.
    std::vector<char> out(plain.size() + plain.size() / 100 + 600);
    auto outSize = static_cast<unsigned>(out.size());
    std::vector<char> in(plain.begin(), plain.end());
    // Block size 1 is the smallest; verbosity 0 is silent, and work factor 0 selects the library's
    // default.
    EXPECT_EQ(BZ2_bzBuffToBuffCompress(out.data(), &outSize, in.data(), static_cast<unsigned>(in.size()),
                                       1, 0, 0),
              BZ_OK);
    return Bytes(out.begin(), out.begin() + outSize);
}

class PowerArcStream : public ::testing::Test {
protected:
    // The module table is filled once for the whole suite and released after its last test, so
    // every test sees the same entries.
    static void SetUpTestSuite() { InitPowerArcModules(); }
    static void TearDownTestSuite() { DonePowerArcModules(); }
};

TEST_F(PowerArcStream, BuiltInModuleIsEntryZero)
{
    // at(0) throws if the table is empty, which fails the test instead of reading past the end.
    const TPowerArcModule& builtIn = PowerArcModules().at(0);
    // The ID is compared as exactly eight characters, so ModuleID needs no terminating zero.
    EXPECT_EQ(std::string(builtIn.ModuleInfo->ModuleID, 8), "BZIP0001");
    // Everything the entry would get from a loaded library is empty or null: no name, handle,
    // options or decompress function.
    EXPECT_EQ(builtIn.LibraryName, "");
    EXPECT_EQ(builtIn.LibraryHandle, nullptr);
    EXPECT_TRUE(builtIn.OptionList.empty());
    EXPECT_EQ(builtIn.Decompress, nullptr);
}

TEST_F(PowerArcStream, BuiltInModuleDecodesInPiecesThenGivesZero)
{
    const Bytes plain = Plain(100000);
    TMemorySource source(PowerArc("BZIP0001", BZip2(plain)));
    TPowerArcDecompressStream stream(source);
    std::vector<int64_t> progress;
    // Each call records the decoded count passed to the handler. The checks below need the last
    // count to be 100000 and the sequence to be non-decreasing.
    stream.OnProgress = [&](int64_t decoded) { progress.push_back(decoded); };

    Bytes decoded;
    uint8_t piece[4096];
    int32_t got;
    // Read returns how many bytes it delivered. The loop ends at the first non-positive result,
    // which must be 0, and Position must equal the running total after every piece.
    while ((got = stream.Read(piece, sizeof piece)) > 0) {
        decoded.insert(decoded.end(), piece, piece + got);
        EXPECT_EQ(stream.Position(), static_cast<int64_t>(decoded.size()));
    }
    EXPECT_EQ(got, 0);
    // Reading again after the end still gives 0 rather than an error.
    EXPECT_EQ(stream.Read(piece, sizeof piece), 0);
    EXPECT_EQ(decoded, plain);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100000);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_F(PowerArcStream, BuiltInModuleWithNoDataEndsAtOnce)
{
    // An ID with no data after it is a valid, empty stream, and the first Read gives 0.
    TMemorySource source(PowerArc("BZIP0001", {}));
    TPowerArcDecompressStream stream(source);
    uint8_t piece[4096];
    EXPECT_EQ(stream.Read(piece, sizeof piece), 0);
}

TEST_F(PowerArcStream, BuiltInModulePassesOnBadData)
{
    // 100 bytes of 'x' are not bzip2 data. The decoder's failure reaches the caller as
    // EBZDecompressionError, not as EPowerArcError.
    TMemorySource source(PowerArc("BZIP0001", Bytes(100, 'x')));
    TPowerArcDecompressStream stream(source);
    uint8_t piece[4096];
    EXPECT_THROW(stream.Read(piece, sizeof piece), EBZDecompressionError);
}

TEST_F(PowerArcStream, ReadOfNothingDeliversNothing)
{
    TMemorySource source(PowerArc("BZIP0001", BZip2(Plain(1000))));
    TPowerArcDecompressStream stream(source);
    uint8_t piece[1];
    // Counts of 0 and -1 both give 0 and leave Position at 0.
    EXPECT_EQ(stream.Read(piece, 0), 0);
    EXPECT_EQ(stream.Read(piece, -1), 0);
    EXPECT_EQ(stream.Position(), 0);
}

TEST_F(PowerArcStream, UnknownOrShortModuleIDIsAnInvalidIndex)
{
    // The cases are empty input, a seven-character ID, the right ID in lower case, an unknown
    // number, and the right ID only after eight other bytes. Each one must fail in the
    // constructor.
    for (const std::string& start : {std::string(""), std::string("BZIP000"), std::string("bzip0001"),
                                     std::string("BZIP0002"), std::string("XXXXXXXXBZIP0001")}) {
        TMemorySource source(Bytes(start.begin(), start.end()));
        try {
            TPowerArcDecompressStream stream(source);
            ADD_FAILURE() << "accepted \"" << start << '"';
        } catch (const EPowerArcError& error) {
            // The message is compared character for character.
            EXPECT_STREQ(error.what(), "Invalid acrhive index") << start;
        }
    }
}

TEST_F(PowerArcStream, OnlyThePositionQueryIsAllowed)
{
    const Bytes plain = Plain(20000);
    TMemorySource source(PowerArc("BZIP0001", BZip2(plain)));
    TPowerArcDecompressStream stream(source);
    Bytes piece(10000);
    ASSERT_EQ(stream.Read(piece.data(), 10000), 10000);
    // Seek by 0 from the current position is the one accepted call, and it reports the position,
    // 10000.
    EXPECT_EQ(stream.Seek(0, soFromCurrent), 10000);

    const struct {
        int64_t offset;
        TSeekOrigin origin;
    } refused[] = {{1, soFromCurrent}, {-1, soFromCurrent}, {0, soFromBeginning}, {0, soFromEnd}};
    for (const auto& seek : refused) {
        try {
            stream.Seek(seek.offset, seek.origin);
            ADD_FAILURE() << "Seek(" << seek.offset << ", " << seek.origin << ") allowed";
        } catch (const EPowerArcError& error) {
            EXPECT_STREQ(error.what(), "Invalid stream operation");
        }
    }
    try {
        stream.Write(piece.data(), 1);
        ADD_FAILURE() << "Write allowed";
    } catch (const EPowerArcError& error) {
        EXPECT_STREQ(error.what(), "Invalid stream operation");
    }
    // Nothing of the refused calls moved the stream.
    ASSERT_EQ(stream.Read(piece.data(), 10000), 10000);
    // The second Read must yield plain bytes 10000 to 20000, which shows it continued where the
    // first one stopped.
    EXPECT_EQ(Bytes(plain.begin() + 10000, plain.end()), piece);
}

}  // namespace
}  // namespace kovrin
