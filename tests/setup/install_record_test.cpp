/*
 * Checks that an install record collects its writes in memory and reaches the disk only on Commit,
 * with its sections in the order they were first written. Each test fills a record entry by entry:
 * header, then the installed file, created folder and shortcut keys of each entry, then totals. It
 * compares the committed file byte for byte with stored expected logs. Further cases cover a
 * record dropped without Commit, a commit that changes no line, and commits that cannot write,
 * which throw EIniSaveError and leave the earlier file as it was.
 */
#include "install_record.h"

#include <chrono>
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

// A fixed date and time lets the header match the stored expected logs on any day.
const std::string kProgramDate = ProgramDateText("15.12.2026", "09:30:00");

// Parses the text through a scratch install.dat with the same reader a real package description
// goes through.
TPackageDescription DescriptionOf(const ScratchDir& scratch, const std::string& text)
{
    const std::string file = scratch.File("install.dat");
    WriteBytes(file, text);
    TPackageDescription d;
    ReadPackageDescription(TBigIniFile(file), d);
    return d;
}

// The record writes of a default-folder installation into C:\Pemvik\ of the
// builder's sample package, in the engine's order.
void FillDefaultFolderRun(TInstallRecord& record, const TPackageDescription& d)
{
    record.WriteHeader(kProgramDate, d.ProductTitle);
    for (int32_t n = 0; n < d.EntryCount; ++n) {
        const TEntryRecord& e = d.ZaznamProg[size_t(n)];
        // Program-file entries go under the default folder plus their own subfolder part; every
        // other entry kind goes to C:\windows\.
        const std::string dir = EntryKindOf(d, n) == TEntryKind::ProgramFile ? "C:\\Pemvik\\" + e.SubDir
                                                                              : "C:\\windows\\";
        record.WriteInstalledFile(n, dir + e.EntryFileName);
        // Only entries with a subfolder part record a folder, and the full target folder is
        // recorded, not the subfolder alone.
        if (!e.SubDir.empty())
            record.WriteCreatedFolder(dir);
        record.WriteShortcutKeys(d, n);
    }
    record.WriteTotals(d.EntryCount, d.TempFiles);
}

// SamplePackage reads the builder's sample description. CopyOf puts a stored log in place as
// uninstall.log, so a run writes over an earlier record.
class InstallRecordTest : public ::testing::Test {
protected:
    TPackageDescription SamplePackage()
    {
        return DescriptionOf(scratch, ReadBytes(DataFile("setup/install.dat")));
    }
    std::string CopyOf(const std::string& dataName)
    {
        const std::string file = scratch.File("uninstall.log");
        WriteBytes(file, ReadBytes(DataFile("setup/record/" + dataName)));
        return file;
    }
    ScratchDir scratch;
};

TEST_F(InstallRecordTest, ProgramDateHasTwoBlanksBeforeWidth)
{
    EXPECT_EQ(kProgramDate, "<CREATED 15.12.2026 09:30:00  width Kovrin v 1.3>");
}

TEST_F(InstallRecordTest, FreshDefaultFolderRunWritesSectionsInOrderOfFirstWrite)
{
    const TPackageDescription d = SamplePackage();
    const std::string file = scratch.File("uninstall.log");
    TInstallRecord record(file);
    FillDefaultFolderRun(record, d);
    // The folder count is already known before Commit, while the file itself must not exist until
    // Commit writes it.
    EXPECT_EQ(record.CreatedFolderCount(), 1);
    EXPECT_FALSE(fs::exists(file)) << "nothing reaches the disk before Commit";
    record.Commit();
    EXPECT_EQ(ReadBytes(file), ReadBytes(DataFile("setup/record/fresh.expected.log")));
}

// The run starts from an earlier log. The lines this run writes replace their old values, and the
// rest of the earlier log must survive into chosen.expected.log.
TEST_F(InstallRecordTest, ChosenFolderRunOverAnEarlierRecordKeepsWhatItDoesNotRewrite)
{
    const TPackageDescription d = DescriptionOf(
        scratch,
        "[InstalSub]\r\nMenoTitul=Kovrin Editor\r\nPocet=2\r\nTMP=3\r\nTask10=0\r\n"
        "[TMP]\r\n0=a.ini\r\n2=c.ini\r\n"
        "[SuboryProjekt]\r\n0=bin\\tagpad.exe\r\nAdrZac0=1\r\nAdrKon0=2\r\n"
        "1=uninstaller.exe\r\nAdrZac1=3\r\nAdrKon1=4\r\n");
    // The record opens on top of the copied earlier log, not an empty file.
    const std::string file = CopyOf("earlier.log");
    TInstallRecord record(file);
    record.WriteHeader(kProgramDate, d.ProductTitle);
    record.WriteChosenFolder("D:\\Apps");
    record.WriteCreatedChosenFolder("D:\\Apps");
    EXPECT_EQ(record.WriteCreatedFolder("D:\\Apps\\bin\\"), 1);
    record.WriteInstalledFile(0, "D:\\Apps\\bin\\tagpad.exe");
    record.WriteShortcutKeys(d, 0);
    record.WriteInstalledFile(1, "D:\\Apps\\uninstaller.exe");
    record.WriteShortcutKeys(d, 1);  // Task10 is not "1": no uninstaller shortcut keys
    record.WriteTotals(d.EntryCount, d.TempFiles);
    record.Commit();
    EXPECT_EQ(ReadBytes(file), ReadBytes(DataFile("setup/record/chosen.expected.log")));
}

// PC counts every definition named by PF and PL, 4 and 2, even though [PRF] skips index 1 and
// [PLF] skips index 0. Each [PRFF] line carries the product title T.
TEST_F(InstallRecordTest, ShortcutKeysFollowTheDefinitionsOfTheirEntryOnly)
{
    const TPackageDescription d = DescriptionOf(
        scratch,
        "[InstalSub]\r\nMenoTitul=T\r\nPocet=1\r\nTask10=1\r\n"
        "PF=4\r\nPF0=0\r\nPFM0=A\r\nPF1=7\r\nPFM1=Far\r\nPF2=?\r\nPFM2=Unset\r\nPF3=0\r\nPFM3=B\r\n"
        "PL=2\r\nPL0=-1\r\nPLM0=Neg\r\nPL1=0\r\nPLM1=Desk\r\n"
        "[SuboryProjekt]\r\n0=Uninstaller.exe\r\nAdrZac0=1\r\nAdrKon0=1\r\n");
    // Only WriteShortcutKeys is called, so the file holds nothing but the five shortcut sections.
    const std::string file = scratch.File("uninstall.log");
    TInstallRecord record(file);
    record.WriteShortcutKeys(d, 0);
    record.Commit();
    // Entry 7 does not exist, the "?" definition points at entry 0 with an
    // empty name, and the uninstaller's name must match in case too.
    EXPECT_EQ(ReadBytes(file),
              "[PRF]\r\n0=\\A.lnk\r\n2=\\.lnk\r\n3=\\B.lnk\r\n\r\n"
              "[PRFF]\r\n0=T\r\n2=T\r\n3=T\r\n\r\n"
              "[PRFP]\r\nPC=4\r\n\r\n"
              "[PLF]\r\n1=\\Desk.lnk\r\n\r\n"
              "[PLFP]\r\nPC=2\r\n\r\n");
}

// Leaving scope without Commit stands for a failed run. An earlier log keeps every byte, and a new
// record's file is never created.
TEST_F(InstallRecordTest, AFailedRunWritesNothing)
{
    const TPackageDescription d = SamplePackage();
    const std::string earlier = CopyOf("earlier.log");
    {
        TInstallRecord record(earlier);
        FillDefaultFolderRun(record, d);
    }  // the engine's failure path never commits
    EXPECT_EQ(ReadBytes(earlier), ReadBytes(DataFile("setup/record/earlier.log")));

    const std::string fresh = scratch.File("other.log");
    {
        TInstallRecord record(fresh);
        FillDefaultFolderRun(record, d);
    }
    EXPECT_FALSE(fs::exists(fresh));
}

TEST_F(InstallRecordTest, ARunThatChangesNoLineLeavesTheFileUntouched)
{
    const TPackageDescription d = SamplePackage();
    const std::string file = CopyOf("fresh.expected.log");
    // The timestamp is moved back an hour first, so a rewrite with identical content would still
    // show as a changed time.
    const auto stamp = fs::last_write_time(file) - std::chrono::hours(1);
    fs::last_write_time(file, stamp);
    TInstallRecord record(file);
    FillDefaultFolderRun(record, d);
    record.Commit();
    EXPECT_EQ(fs::last_write_time(file), stamp);
}

TEST_F(InstallRecordTest, ARecordThatCannotBeWrittenFailsTheCommitAndStaysAsItWas)
{
    const TPackageDescription d = SamplePackage();
    const std::string file = CopyOf("earlier.log");
    test::SetReadOnly(file, true);
    {
        TInstallRecord record(file);
        FillDefaultFolderRun(record, d);
        EXPECT_THROW(record.Commit(), EIniSaveError);
        // Writable again before the record is freed: a failed run still writes nothing.
        test::SetReadOnly(file, false);
    }
    EXPECT_EQ(ReadBytes(file), ReadBytes(DataFile("setup/record/earlier.log")));

    // A missing parent folder is a second way for Commit to fail, with the same exception.
    TInstallRecord missingFolder(scratch.File("gone/uninstall.log"));
    FillDefaultFolderRun(missingFolder, d);
    EXPECT_THROW(missingFolder.Commit(), EIniSaveError);
}

}  // namespace
}  // namespace kovrin
