/*
 * Tests TBigIniFile on copies of data files in a scratch folder: how reads find sections and keys,
 * how writes merge into the loaded lines, and when the file is written back. Each test works on
 * its own copy, so the files under ini/ stay unchanged and can serve as reference bytes
 * afterwards. A change is saved by an explicit Save or when the object goes out of scope, which is
 * why each writer sits in its own block before the file's bytes are compared.
 */
#include "big_ini_file.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "test_files.h"

namespace kovrin {
namespace {
namespace fs = std::filesystem;
using test::DataFile;
using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;

class BigIniFileTest : public ::testing::Test {
protected:
    // Copies the named file from the ini data folder into the scratch folder and returns the
    // copy's path, so a test may change or save it freely.
    std::string CopyOf(const std::string& dataName)
    {
        const std::string file = scratch.File(dataName);
        WriteBytes(file, ReadBytes(DataFile("ini/" + dataName)));
        return file;
    }
    ScratchDir scratch;
};

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

TEST_F(BigIniFileTest, ReadsByTheLoadingRules)
{
    const ReadCase cases[] = {
        {"Main", "Key", "one"},                  // first of two same-named sections wins
        {"main", "KEY", "one"},                  // names ignore case
        {"Main", "Spaced ", " two "},            // key is all text before "=", value untrimmed
        {"Main", "Spaced", "<default>"},
        {"Main", "noequals", "<default>"},       // a line without "=" has no key
        {"Main", "Empty", ""},                   // nothing after "=" reads as empty
        {"Other", "A", "1"},                     // LF line ends
        {"Other", "B", "2"},                     // lone CR line ends
        {"Czech", "N\xc1ZOV", "\x8elu\x9dou\xe8k\xfd k\xf9\xf2"},  // Windows-1250 letters fold too
        {"Czech", "Last", "no line end"},
        {"Missing", "Key", "<default>"},
        {"Main", "orphan", "<default>"},         // lines before the first section are dropped
    };
    // One instance answers all the cases, so a read must not change what a later read sees.
    TBigIniFile ini(CopyOf("load.ini"));
    for (const ReadCase& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.expected)
            << "[" << c.section << "] " << c.key;
}

TEST_F(BigIniFileTest, WritesMergeIntoPlaceAndSaveByteForByte)
{
    const std::string file = CopyOf("load.ini");
    {
        TBigIniFile ini(file);
        ini.WriteString("MAIN", "key", "changed");  // replaces the first match in place
        ini.WriteString("Main", "New", "appended");
        ini.WriteString("Fresh", "X", "");
        ini.WriteString("Czech", "Last", "no line end");  // unchanged value
    }
    // The expected file holds the whole result, line ends and blank lines included, so any
    // reordering or reformatting fails here.
    EXPECT_EQ(ReadBytes(file), ReadBytes(DataFile("ini/merge.expected.ini")));
}

TEST_F(BigIniFileTest, FreeingWithoutAChangeLeavesTheFileUntouched)
{
    const std::string file = CopyOf("load.ini");
    // The time stamp is first moved an hour back, so a rewrite of the file, even with the same
    // bytes, would show up as a changed time.
    const auto stamp = fs::last_write_time(file) - std::chrono::hours(1);
    fs::last_write_time(file, stamp);
    {
        TBigIniFile ini(file);
        ini.ReadString("Main", "Key", "");
        // load.ini already holds Key=one in the first Main section, so this write changes nothing
        // and Modified stays false.
        ini.WriteString("Main", "Key", "one");
        EXPECT_FALSE(ini.Modified());
    }
    EXPECT_EQ(fs::last_write_time(file), stamp);
    EXPECT_EQ(ReadBytes(file), ReadBytes(DataFile("ini/load.ini")));
}

TEST_F(BigIniFileTest, OneChangedKeyChangesOnlyItsLine)
{
    const std::string file = scratch.File("one.ini");
    WriteBytes(file, "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n\r\n");
    {
        TBigIniFile ini(file);
        // Section and key match without regard to case, yet the line is rewritten with the
        // spelling given: y=2 becomes Y=20 in place, and every other byte stays as it was.
        ini.WriteString("a", "Y", "20");
    }
    EXPECT_EQ(ReadBytes(file), "[A]\r\nx=1\r\nY=20\r\n\r\n[B]\r\nz=3\r\n\r\n");
}

TEST_F(BigIniFileTest, MissingFileIsEmptyAndSectionsWithoutLinesAreNotWritten)
{
    const std::string file = scratch.File("new.ini");
    {
        TBigIniFile ini(file);
        EXPECT_EQ(ini.ReadString("S", "K", "d"), "d");
    }
    // Reading alone does not create the file.
    EXPECT_FALSE(fs::exists(file));
    {
        TBigIniFile ini(file);
        ini.WriteString("First", "a", "1");
        ini.WriteString("Second", "b", "2");
        ini.Save();
        // Save clears Modified.
        EXPECT_FALSE(ini.Modified());
    }
    // Sections come out in the order they were first written, each line ends in CRLF and each
    // section is followed by a blank line.
    EXPECT_EQ(ReadBytes(file), "[First]\r\na=1\r\n\r\n[Second]\r\nb=2\r\n\r\n");
}

TEST_F(BigIniFileTest, SaveIntoAReadOnlyFileFailsAndLeavesItUnchanged)
{
    const std::string file = CopyOf("load.ini");
    // Before loading, the copy is made read-only so that writing it back must fail.
    test::SetReadOnly(file, true);
    {
        TBigIniFile ini(file);
        ini.WriteString("Main", "Key", "changed");
        EXPECT_THROW(ini.Save(), EIniSaveError);
    }  // the destructor's own attempt fails silently
    test::SetReadOnly(file, false);
    EXPECT_EQ(ReadBytes(file), ReadBytes(DataFile("ini/load.ini")));
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 1)
        << "no temporary file left beside it";
}

}  // namespace
}  // namespace kovrin
