/*
 * Tests TFileStream on scratch files: reading, writing and seeking, the error raised for a missing
 * file, and how Windows-1250 file names reach the file system.
 */
#include "file_stream.h"

#include <gtest/gtest.h>

#include "test_files.h"

namespace kovrin {
namespace {

TEST(FileStreamTest, ReadsWritesAndSeeks)
{
    test::ScratchDir scratch;
    const std::string file = scratch.File("data.bin");
    {
        TFileStream out(file, fmCreate);
        out.WriteBuffer("0123456789", 10);
        EXPECT_EQ(out.Position(), 10);
    }
    TFileStream in(file, fmOpenRead);
    EXPECT_EQ(in.Size(), 10);
    char buffer[8] = {};
    // Seeking 4 back from the end of a 10-byte file lands at 6, which Seek returns as the new
    // position.
    EXPECT_EQ(in.Seek(-4, soFromEnd), 6);
    EXPECT_EQ(in.Read(buffer, 8), 4) << "a read past the end returns what is there";
    EXPECT_EQ(std::string(buffer, 4), "6789");
    EXPECT_EQ(in.Read(buffer, 8), 0);
    in.SetPosition(2);
    // From position 2 only 8 bytes remain, so ReadBuffer, which needs all 9, throws where Read
    // would simply return fewer.
    EXPECT_THROW(in.ReadBuffer(buffer, 9), EStreamError);
}

TEST(FileStreamTest, OpeningAMissingFileRaisesNamingIt)
{
    test::ScratchDir scratch;
    try {
        TFileStream in(scratch.File("absent.bin"), fmOpenRead);
        FAIL();
    } catch (const EStreamError& e) {
        EXPECT_NE(std::string(e.what()).find("absent.bin"), std::string::npos);
    }
}

TEST(FileStreamTest, Cp1250FileNamesReachTheFileSystemAsTheirLetters)
{
    test::ScratchDir scratch;
    const std::string name = "\x9elu\x9dou\xe8k\xfd.txt";
    { TFileStream out(scratch.Path().string() + "/" + name, fmCreate); }
    EXPECT_TRUE(std::filesystem::exists(scratch.Path() / std::filesystem::u8path(u8"žluťoučký.txt")));
}

}  // namespace
}  // namespace kovrin
