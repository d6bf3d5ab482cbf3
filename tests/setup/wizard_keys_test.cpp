/*
 * Checks the readers of the setup wizard's install.dat keys against scratch files written as raw
 * CRLF bytes. Each test opens the file with TBigIniFile and hands that object to a reader:
 * ReadWizardStart for the start page's language flags, title and description, and ReadBlockCount
 * and ReadStoredBlockSize for the block table. A file that does not exist stands for an ini with
 * no keys, which shows the defaults.
 */
#include "wizard_keys.h"

#include <gtest/gtest.h>

#include "integer_text.h"
#include "test_files.h"

namespace kovrin {
namespace {
using test::ScratchDir;
using test::WriteBytes;

TEST(WizardKeysTest, StartPageKeysTakeTheirDefaultsAndComeUntrimmed)
{
    ScratchDir scratch;
    const std::string file = scratch.File("install.dat");
    WriteBytes(file,
               "[lg]\r\nsk=1\r\nEN= 1\r\n\r\n"
               "[InstalSub]\r\nMenoTitul=Pemvik HTML Editor for Windows and Friends\r\n"
               "NText=Editor \x9e" "lu\x9d" "ou\xe8k\xfd \r\n");
    const TWizardStart start = ReadWizardStart(TBigIniFile(file));
    EXPECT_EQ(start.LangSK, "1");
    EXPECT_EQ(start.LangCZ, "0");
    // The space after "EN=" survives, as does the trailing space of NText below, so values reach
    // the wizard untrimmed; CZ is absent and falls back to "0".
    EXPECT_EQ(start.LangEN, " 1");
    EXPECT_EQ(start.Title, "Pemvik HTML Editor for Windows and Friends");
    EXPECT_EQ(start.Description, "Editor \x9e" "lu\x9d" "ou\xe8k\xfd ");

    const TWizardStart empty = ReadWizardStart(TBigIniFile(scratch.File("missing.dat")));
    // Concatenating the three flags checks in one step that each language defaults to "0" when the
    // file is missing.
    EXPECT_EQ(empty.LangSK + empty.LangCZ + empty.LangEN, "000");
    EXPECT_EQ(empty.Title + empty.Description, "");
}

TEST(WizardKeysTest, BlockTable)
{
    ScratchDir scratch;
    const std::string file = scratch.File("install.dat");
    WriteBytes(file, "[PAK]\r\nNovPak1=32783\r\nNovPak2=0\r\nNovPak3=abc\r\n[SUM]\r\nPak=2\r\n");
    const TBigIniFile ini(file);
    EXPECT_EQ(ReadBlockCount(ini), 2);
    EXPECT_EQ(ReadStoredBlockSize(ini, 1), 32783);
    EXPECT_EQ(ReadStoredBlockSize(ini, 2), 0);
    // "abc" cannot be converted, so the read throws EConvertError instead of giving a fallback
    // number.
    EXPECT_THROW(ReadStoredBlockSize(ini, 3), EConvertError);
    EXPECT_THROW(ReadStoredBlockSize(ini, 4), EConvertError) << "a missing block size has no default";

    const TBigIniFile none(scratch.File("missing.dat"));
    // A missing file gives a block count of 0 rather than an error.
    EXPECT_EQ(ReadBlockCount(none), 0);
}

}  // namespace
}  // namespace kovrin
