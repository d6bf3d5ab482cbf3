// The install engine's arithmetic, texts and refusals, without a window.
#include "install_steps.h"

#include <gtest/gtest.h>

#include <set>

#include "shortcut_plan.h"
#include "space_check.h"

namespace kovrin {
namespace {

// With 32720-byte chunks, 32721 is one full chunk and a one-byte rest, giving 2 chunks, and 65440
// is two full chunks with no rest. A zero length plans no chunks at all.
TEST(ChunkPlanTest, CutsAnEntryIntoFullChunksAndARest)
{
    struct Case {
        int32_t length, full, rest, chunks;
    } const cases[] = {
        {0, 0, 0, 0}, {1, 0, 1, 1}, {32720, 1, 0, 1}, {32721, 1, 1, 2}, {65440, 2, 0, 2},
    };
    for (const Case& c : cases) {
        const TChunkPlan plan = ChunkPlanFor(c.length);
        EXPECT_EQ(plan.Full, c.full) << c.length;
        EXPECT_EQ(plan.Rest, c.rest) << c.length;
        EXPECT_EQ(plan.Chunks, c.chunks) << c.length;
        if (plan.Chunks > 0) {
            // The last chunk is the rest when there is one, otherwise a full kCopyChunkSize.
            EXPECT_EQ(plan.SizeOf(plan.Chunks), c.rest > 0 ? c.rest : kCopyChunkSize) << c.length;
        }
    }
}

// The used share is (total - free) / total as a percentage, with halves going to even. 1 free of 8
// is 87.5% used and gives 88; 3 free of 8 is 62.5% and gives 62. A -1 reading or a zero total
// gives 0. 2^40 free of 2^41 gives 50, which needs 64-bit sums.
TEST(DiskUsedPercentTest, RoundsHalvesToEvenAndSurvivesAnUnreadableDrive)
{
    struct Case {
        int64_t free, total;
        int32_t used;
    } const cases[] = {
        {25, 100, 75}, {1, 8, 88}, {3, 8, 62}, {0, 100, 100}, {-1, -1, 0}, {5, 0, 0},
        {int64_t(1) << 40, int64_t(1) << 41, 50},
    };
    for (const Case& c : cases) EXPECT_EQ(DiskUsedPercent(c.free, c.total), c.used) << c.free << "/" << c.total;
}

// Text longer than 50 characters keeps only its last 50, behind "...". Exactly 50 characters stay
// whole.
TEST(ProgressTextTest, ShortensPastFiftyCharactersAndCountsEntries)
{
    const std::string fifty(50, 'x');
    EXPECT_EQ(ShortenedToFifty(fifty), fifty);
    EXPECT_EQ(ShortenedToFifty("a" + fifty), "..." + fifty);
    EXPECT_EQ(EntryCounterText(2, 3), "[2 -> 3]");
}

// Each prefix ends at a backslash, from the drive root down. A bare "C:" with no backslash yields
// none.
TEST(FolderPrefixesTest, ListsEveryFolderOnTheWayParentsFirst)
{
    EXPECT_EQ(FolderPrefixes("C:\\Kovrin\\a\\b\\"),
              (std::vector<std::string>{"C:\\", "C:\\Kovrin\\", "C:\\Kovrin\\a\\", "C:\\Kovrin\\a\\b\\"}));
    EXPECT_TRUE(FolderPrefixes("C:").empty());
}

TEST(SystemFolderTest, TakesTheFirstOfSystemAndSystem32ThatExists)
{
    struct Case {
        std::set<std::string> folders;
        const char* chosen;
    } const cases[] = {
        {{"W:\\system\\", "W:\\system32\\"}, "W:\\system\\"},
        {{"W:\\system32\\"}, "W:\\system32\\"},
        {{"W:\\system\\"}, "W:\\system\\"},
        {{}, "W:\\"},
    };
    for (const Case& c : cases) {
        auto exists = [&c](const std::string& folder) { return c.folders.count(folder) > 0; };
        EXPECT_EQ(SystemFolderFor("W:\\", exists), c.chosen) << c.folders.size();
    }
}

// Entry 0 is a plain readme; entry 1 holds the folder and name under test. LastProgramIndex 1
// makes both entries program files. Otherwise entry 0 is the last program file and
// WindowsFileCount 1 makes entry 1 a Windows-folder entry.
TPackageDescription DescriptionWith(const std::string& subDir, const std::string& name, TEntryKind kind)
{
    TPackageDescription description;
    description.ZaznamProg = {{0, "readme.txt", 1, 1, ""}, {1, name, 2, 2, subDir}};
    description.LastProgramIndex = kind == TEntryKind::ProgramFile ? 1 : 0;
    description.WindowsFileCount = kind == TEntryKind::ProgramFile ? 0 : 1;
    return description;
}

// FirstEscapingEntry returns the index of the first refused entry, or -1. A name that merely
// starts with ".." is accepted. Refused are parent steps with either slash, drive roots, a
// drive-relative "D:", a leading backslash and UNC paths, and a ".." name is refused for either
// kind.
TEST(EscapingEntryTest, RefusesEveryPathThatLeavesItsFolder)
{
    struct Case {
        const char* subDir;
        const char* name;
        TEntryKind kind;
        int32_t refused;
    } const cases[] = {
        {"a\\b\\", "file.txt", TEntryKind::ProgramFile, -1},
        {"", "..notes.txt", TEntryKind::ProgramFile, -1},
        {"..\\", "file.txt", TEntryKind::ProgramFile, 1},
        {"a\\..\\", "file.txt", TEntryKind::ProgramFile, 1},
        {"C:\\", "file.txt", TEntryKind::ProgramFile, 1},
        {"D:", "file.txt", TEntryKind::ProgramFile, 1},
        {"\\", "file.txt", TEntryKind::ProgramFile, 1},
        {"\\\\server\\share\\", "file.txt", TEntryKind::ProgramFile, 1},
        {"", "../file.txt", TEntryKind::ProgramFile, 1},
        {"", "..", TEntryKind::ProgramFile, 1},
        {"", "..", TEntryKind::WindowsFolderFile, 1},
        // A Windows-folder entry's folder part is never used.
        {"..\\", "file.txt", TEntryKind::WindowsFolderFile, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstEscapingEntry(DescriptionWith(c.subDir, c.name, c.kind)), c.refused)
            << c.subDir << c.name;
}

// RequiredMB is decimal megabytes, times 1,000,000, plus the data file's bytes: "5" gives
// 5,001,234 and "-1" gives -998,766. Empty or non-numeric text counts as 0 MB. 99999999 MB gives
// 99,999,999,001,234, a value beyond 32 bits.
TEST(DefaultFolderRequirementTest, AddsTheDataFileToTheRequiredMegabytesInSixtyFourBits)
{
    struct Case {
        const char* requiredMB;
        int64_t bytes;
    } const cases[] = {
        {"0", 1234}, {"", 1234}, {"abc", 1234}, {"5", 5001234}, {"-1", -998766}, {"99999999", 99999999001234},
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultFolderRequirement(c.requiredMB, 1234), c.bytes) << c.requiredMB;
    // With the other two arguments fixed, 1000 passes and 1001 fails, so the bound is inclusive. A
    // free reading of -1 fails even with nothing required.
    EXPECT_TRUE(DefaultFolderHasRoom(1000, 2000, 1000)) << "an equal requirement passes";
    EXPECT_FALSE(DefaultFolderHasRoom(1001, 2000, 1000));
    EXPECT_FALSE(DefaultFolderHasRoom(0, -1, 0)) << "an unreadable drive";
}

// Entry 0 gets program definitions 0, 2 and 3 in list order (definition 1 points at entry 5), then
// desktop definition 1. The nameless definition 2 still yields ".lnk".
TEST(ShortcutPlanTest, GivesAnEntryItsDefinitionsAndTheUninstallerInOrder)
{
    TPackageDescription description;
    description.ZaznamProg = {{0, "tagpad.exe", 1, 1, ""}, {1, "uninstaller.exe", 2, 2, ""}, {2, "Uninstaller.exe", 3, 3, ""}};
    description.ProgramFiles = {{0, "Tagpad"}, {5, "Nowhere"}, {0, ""}, {0, "Tagpad help"}};
    description.PlochaFiles = {{1, "Remove"}, {0, "Tagpad"}};
    description.UninstallerShortcut = "1";

    // Entry 0 collects four shortcuts: three program definitions followed by one desktop
    // definition.
    const std::vector<TShortcutToMake> first = ShortcutsOfEntry(description, 0);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].FileName, "Tagpad.lnk");
    EXPECT_EQ(first[1].FileName, ".lnk") << "a definition without a name";
    EXPECT_EQ(first[2].Definition, 3);
    EXPECT_EQ(first[3].Place, TShortcutPlace::Desktop);
    EXPECT_EQ(first[3].Definition, 1);

    // Entry 1, named exactly uninstaller.exe, gets desktop definition 0 and then the uninstaller
    // shortcut named after the file without its extension. The uninstaller shortcut appears only
    // while UninstallerShortcut is "1".
    const std::vector<TShortcutToMake> uninstaller = ShortcutsOfEntry(description, 1);
    ASSERT_EQ(uninstaller.size(), 2u);
    EXPECT_EQ(uninstaller[1].Place, TShortcutPlace::Uninstaller);
    EXPECT_EQ(uninstaller[1].FileName, "uninstaller.lnk");
    EXPECT_TRUE(ShortcutsOfEntry(description, 2).empty()) << "only the exact name gets the uninstaller's shortcut";

    description.UninstallerShortcut = "0";
    EXPECT_EQ(ShortcutsOfEntry(description, 1).size(), 1u);
}

}  // namespace
}  // namespace kovrin
