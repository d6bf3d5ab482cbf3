/*
 * Exercises ReadPackageDescription, which fills a TPackageDescription from an install.dat read
 * through TBigIniFile. Each test writes the text into a scratch folder, reads it and checks fields
 * one rule at a time. The ReaderCase table covers key and value matching, how counts become
 * shortcut, temporary-file and entry lists, and how entry names split into folder and name parts.
 * Further tests pin the errors bad numbers raise, what a failed read leaves, the progress
 * callbacks, the builder's sample and which folder's description FindPackageDescription picks.
 */
#include "package_description.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

#include "integer_text.h"
#include "test_files.h"

namespace kovrin {
namespace {
using test::DataFile;
using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;

// An install.dat text from its lines, with the CR LF line ends packages carry.
std::string Lines(std::initializer_list<const char*> lines)
{
    // Every line, the last included, ends in CR LF.
    std::string text;
    for (const char* line : lines)
        text.append(line).append("\r\n");
    return text;
}

class PackageDescriptionTest : public ::testing::Test {
protected:
    // progress defaults to empty, so most cases read without callbacks.
    TPackageDescription Read(const std::string& text, const TDescriptionReadProgress& progress = {})
    {
        const std::string file = scratch.File("install.dat");
        WriteBytes(file, text);
        TPackageDescription description;
        ReadPackageDescription(TBigIniFile(file), description, progress);
        return description;
    }

    ScratchDir scratch;
};

using Shortcuts = std::vector<std::pair<int32_t, std::string>>;

// Both overloads flatten records to (index, name) pairs, so a whole list compares in one
// expectation.
Shortcuts Pairs(const std::vector<TShortcutRecord>& list)
{
    Shortcuts pairs;
    for (const TShortcutRecord& r : list)
        pairs.emplace_back(r.FileIndex, r.LinkName);
    return pairs;
}

Shortcuts Pairs(const std::vector<TTempFileRecord>& list)
{
    Shortcuts pairs;
    for (const TTempFileRecord& r : list)
        pairs.emplace_back(r.TempIndex, r.TempName);
    return pairs;
}

// Joins the method text and the compressed flag, so one comparison checks both.
std::string Method(const TPackageDescription& d)
{
    return d.DataMethod + (d.Compressed ? " compressed" : " stored");
}

// what labels the case in SCOPED_TRACE; expect receives the description read from ini.
struct ReaderCase {
    const char* what;
    std::string ini;
    std::function<void(const TPackageDescription&)> expect;
};

TEST_F(PackageDescriptionTest, ReadsEveryFieldByTheDescriptionRules)
{
    // Bytes above 0x7F written as escapes; the reader must keep them and still split at the
    // backslash.
    const std::string czechName = "n\xe1pov\xec" "da\\p\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2.txt";
    // 300 characters, past the 255 that a name part is cut to.
    const std::string longName(300, 'n');
    // Task8 keeps "1" and "2" and marks them compressed. Any other value becomes "0" stored,
    // including "3", an empty value, a leading blank or a missing key.
    const ReaderCase cases[] = {
        {"Task8 2", Lines({"[InstalSub]", "Task8=2"}),
         [](auto& d) { EXPECT_EQ(Method(d), "2 compressed"); }},
        {"Task8 1", Lines({"[InstalSub]", "Task8=1"}),
         [](auto& d) { EXPECT_EQ(Method(d), "1 compressed"); }},
        {"Task8 0", Lines({"[InstalSub]", "Task8=0"}),
         [](auto& d) { EXPECT_EQ(Method(d), "0 stored"); }},
        {"Task8 3", Lines({"[InstalSub]", "Task8=3"}),
         [](auto& d) { EXPECT_EQ(Method(d), "0 stored"); }},
        {"Task8 empty", Lines({"[InstalSub]", "Task8="}),
         [](auto& d) { EXPECT_EQ(Method(d), "0 stored"); }},
        {"Task8 missing", Lines({"[InstalSub]", "Meno=data.cab"}),
         [](auto& d) { EXPECT_EQ(Method(d), "0 stored"); }},
        {"Task8 blank before 1", Lines({"[InstalSub]", "Task8= 1"}),
         [](auto& d) { EXPECT_EQ(Method(d), "0 stored"); }},
        {"Lic licencia", Lines({"[InstalSub]", "Lic=licencia"}),
         [](auto& d) {
             // Only the exact lowercase "licencia" turns the licence page on; LicenceMode keeps
             // the raw value either way.
             EXPECT_EQ(d.LicencePage, 1);
             EXPECT_EQ(d.LicenceMode, "licencia");
         }},
        {"Lic capitalised", Lines({"[InstalSub]", "Lic=Licencia"}),
         [](auto& d) {
             EXPECT_EQ(d.LicencePage, 0);
             EXPECT_EQ(d.LicenceMode, "Licencia");
         }},
        {"Lic with a trailing blank", Lines({"[InstalSub]", "Lic=licencia "}),
         [](auto& d) {
             EXPECT_EQ(d.LicencePage, 0);
             EXPECT_EQ(d.LicenceMode, "licencia ");
         }},
        {"Lic missing", Lines({"[InstalSub]"}), [](auto& d) { EXPECT_EQ(d.LicencePage, 0); }},
        {"blanks around = define another key", Lines({"[InstalSub]", "Meno = data.cab", "DefDir=Pemvik\\ "}),
         [](auto& d) {
             // A blank before "=" makes a different key name, so Meno stays unset and DataFileName
             // stays empty.
             EXPECT_EQ(d.DataFileName, "");
             EXPECT_EQ(d.DefDir, "Pemvik\\ ") << "values are not trimmed";
         }},
        {"names ignore case, values keep it", Lines({"[instalsub]", "MENO=Data.CAB", "task4=1", "TASK10=1", "Task18=12"}),
         [](auto& d) {
             // Section and key names match regardless of case, while values keep theirs. Task4,
             // Task10 and Task18 land in ShowGauges, UninstallerShortcut and RequiredMB.
             EXPECT_EQ(d.DataFileName, "Data.CAB");
             EXPECT_EQ(d.ShowGauges, "1");
             EXPECT_EQ(d.UninstallerShortcut, "1");
             EXPECT_EQ(d.RequiredMB, "12");
         }},
        {"Task18 stays text for the free-space checks", Lines({"[InstalSub]", "Task18=lots"}),
         [](auto& d) { EXPECT_EQ(d.RequiredMB, "lots"); }},
        {"MenoTitul of 42 characters", Lines({"[InstalSub]", "MenoTitul=Pemvik HTML Editor for Windows and Friends"}),
         [](auto& d) {
             // ProductTitle is the first 30 characters of MenoTitul, so this 42-character title
             // loses its last 12; FullTitle keeps all 42.
             EXPECT_EQ(d.ProductTitle, "Pemvik HTML Editor for Windows");
             EXPECT_EQ(d.FullTitle, "Pemvik HTML Editor for Windows and Friends");
         }},
        {"PF with a missing key", Lines({"[InstalSub]", "PF=2", "PF0=0", "PFM0=Pemvik"}),
         [](auto& d) { EXPECT_EQ(Pairs(d.ProgramFiles), (Shortcuts{{0, "Pemvik"}, {0, ""}})); }},
        {"PF with \"?\" on either side", Lines({"[InstalSub]", "PF=3", "PF0=?", "PFM0=A", "PF1=1", "PFM1=?", "PF2=2", "PFM2=C"}),
         [](auto& d) { EXPECT_EQ(Pairs(d.ProgramFiles), (Shortcuts{{0, ""}, {0, ""}, {2, "C"}})); }},
        {"PF non-number whose name is missing is not converted", Lines({"[InstalSub]", "PF=1", "PF0=abc"}),
         [](auto& d) { EXPECT_EQ(Pairs(d.ProgramFiles), (Shortcuts{{0, ""}})); }},
        {"PF 0 and negative PL give no shortcuts", Lines({"[InstalSub]", "PF=0", "PF0=1", "PFM0=A", "PL=-1"}),
         [](auto& d) {
             // A count of 0 or below gives an empty list, and PF0 is ignored. In the PF cases
             // above, a definition missing either key, or with "?" on either side, becomes {0,
             // ""}. Its index is then not converted, which is why PF0=abc passes there but fails
             // when PFM0 exists.
             EXPECT_TRUE(d.ProgramFiles.empty());
             EXPECT_TRUE(d.PlochaFiles.empty());
         }},
        {"PL reads PL and PLM only", Lines({"[InstalSub]", "PL=2", "PL0=1", "PLM0=Pemvik", "PF1=1", "PFM1=Wrong", "PLM1=Name"}),
         [](auto& d) {
             // PL definitions come only from PL<n> and PLM<n>. The stray PF1 and PFM1 reach
             // neither list, and with PL1 missing, definition 1 falls back to {0, ""} despite
             // PLM1.
             EXPECT_EQ(Pairs(d.PlochaFiles), (Shortcuts{{1, "Pemvik"}, {0, ""}}));
             EXPECT_TRUE(d.ProgramFiles.empty());
         }},
        {"TMP with a gap", Lines({"[InstalSub]", "TMP=3", "[TMP]", "0=a.tmp", "2=c.tmp"}),
         [](auto& d) {
             // TMP=3 with key 1 missing still gives three records, the missing one as {0, ""}.
             // Names are kept verbatim, blanks included.
             EXPECT_EQ(d.TempFileCount, 3);
             EXPECT_EQ(Pairs(d.TempFiles), (Shortcuts{{0, "a.tmp"}, {0, ""}, {2, "c.tmp"}}));
         }},
        {"TMP names stay as they are", Lines({"[InstalSub]", "TMP=1", "[TMP]", "0= C:\\x.ini "}),
         [](auto& d) { EXPECT_EQ(Pairs(d.TempFiles), (Shortcuts{{0, " C:\\x.ini "}})); }},
        {"entry kinds", Lines({"[InstalSub]", "Pocet=3", "WRP=1", "WSP=2", "[SuboryProjekt]",
                               "0=a", "AdrZac0=1", "AdrKon0=1", "1=b", "AdrZac1=2", "AdrKon1=2",
                               "2=c", "AdrZac2=3", "AdrKon2=3", "3=d", "AdrZac3=4", "AdrKon3=4",
                               "4=e", "AdrZac4=5", "AdrKon4=5", "5=f", "AdrZac5=6", "AdrKon5=9"}),
         [](auto& d) {
             // Pocet 3, WRP 1 and WSP 2 make 6 entries. Indexes 0 to 2 are program files, since
             // LastProgramIndex is Pocet - 1; 3 is the Windows-folder file; 4 and 5 are
             // system-folder files. DataFileSize comes out as 9, the last entry's AdrKon.
             EXPECT_EQ(d.LastProgramIndex, 2);
             EXPECT_EQ(d.WindowsFileCount, 1);
             EXPECT_EQ(d.SystemFileCount, 2);
             EXPECT_EQ(d.EntryCount, 6);
             ASSERT_EQ(d.ZaznamProg.size(), 6u);
             const TEntryKind kinds[] = {TEntryKind::ProgramFile,       TEntryKind::ProgramFile,
                                         TEntryKind::ProgramFile,       TEntryKind::WindowsFolderFile,
                                         TEntryKind::SystemFolderFile, TEntryKind::SystemFolderFile};
             for (int32_t n = 0; n < 6; ++n) {
                 EXPECT_EQ(EntryKindOf(d, n), kinds[n]) << n;
                 EXPECT_EQ(d.ZaznamProg[size_t(n)].EntryIndex, n);
                 EXPECT_EQ(d.ZaznamProg[size_t(n)].AdrZac, n + 1);
             }
             EXPECT_EQ(d.DataFileSize, 9);
         }},
        {"system files only", Lines({"[InstalSub]", "WSP=1", "[SuboryProjekt]", "0=s.dll", "AdrZac0=1", "AdrKon0=0"}),
         [](auto& d) {
             // Without Pocet, LastProgramIndex is -1 and entry 0 is already a system-folder file.
             // Its AdrKon of 0 gives a DataFileSize of 0.
             EXPECT_EQ(d.LastProgramIndex, -1);
             EXPECT_EQ(EntryKindOf(d, 0), TEntryKind::SystemFolderFile);
             EXPECT_EQ(d.DataFileSize, 0);
         }},
        {"name and folder parts", Lines({"[InstalSub]", "Pocet=3", "[SuboryProjekt]",
                                         "0=bin\\tools\\x.exe", "AdrZac0=1", "AdrKon0=1",
                                         "1=x.exe", "AdrZac1=2", "AdrKon1=2",
                                         "2=C:y.txt", "AdrZac2=3", "AdrKon2=3"}),
         [](auto& d) {
             // Names split after the last backslash or a drive colon. TargetDir takes the folder
             // part of the last entry read.
             ASSERT_EQ(d.ZaznamProg.size(), 3u);
             EXPECT_EQ(d.ZaznamProg[0].SubDir, "bin\\tools\\");
             EXPECT_EQ(d.ZaznamProg[0].EntryFileName, "x.exe");
             EXPECT_EQ(d.ZaznamProg[1].SubDir, "");
             EXPECT_EQ(d.ZaznamProg[1].EntryFileName, "x.exe");
             EXPECT_EQ(d.ZaznamProg[2].SubDir, "C:");
             EXPECT_EQ(d.ZaznamProg[2].EntryFileName, "y.txt");
             EXPECT_EQ(d.TargetDir, "C:") << "the last entry's folder part";
         }},
        {"last entry without a folder empties TargetDir", Lines({"[InstalSub]", "Pocet=2", "[SuboryProjekt]",
                                                                 "0=doc\\a.txt", "AdrZac0=1", "AdrKon0=1",
                                                                 "1=b.txt", "AdrZac1=2", "AdrKon1=2"}),
         [](auto& d) { EXPECT_EQ(d.TargetDir, ""); }},
        {"name part over 255 characters is cut",
         "[InstalSub]\r\nPocet=1\r\n[SuboryProjekt]\r\n0=dir\\" + longName + "\r\nAdrZac0=1\r\nAdrKon0=1\r\n",
         [&](auto& d) {
             // Only the name part is cut to 255 characters; the folder part stays whole.
             ASSERT_EQ(d.ZaznamProg.size(), 1u);
             EXPECT_EQ(d.ZaznamProg[0].EntryFileName, longName.substr(0, 255));
             EXPECT_EQ(d.ZaznamProg[0].SubDir, "dir\\");
         }},
        {"Czech file name in Windows-1250",
         "[InstalSub]\r\nPocet=1\r\n[SuboryProjekt]\r\n0=" + czechName + "\r\nAdrZac0=1\r\nAdrKon0=5\r\n",
         [](auto& d) {
             // High bytes pass through untouched, and the split still lands on the backslash.
             ASSERT_EQ(d.ZaznamProg.size(), 1u);
             EXPECT_EQ(d.ZaznamProg[0].SubDir, "n\xe1pov\xec" "da\\");
             EXPECT_EQ(d.ZaznamProg[0].EntryFileName, "p\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2.txt");
         }},
        {"no entries", Lines({"[InstalSub]", "Meno=data.cab"}),
         [](auto& d) {
             // No Pocet and no entry keys: the counts fall to 0 and -1, and no record is made.
             EXPECT_EQ(d.EntryCount, 0);
             EXPECT_EQ(d.LastProgramIndex, -1);
             EXPECT_TRUE(d.ZaznamProg.empty());
             EXPECT_EQ(d.DataFileSize, 0);
         }},
        {"empty description takes every default", "",
         [](auto& d) {
             // An empty file leaves every text field empty and the method at "0" stored.
             EXPECT_EQ(d.DataFileName + d.FullTitle + d.DefDir + d.ShowGauges + d.UninstallerShortcut +
                           d.RequiredMB + d.LicenceMode,
                       "");
             EXPECT_EQ(Method(d), "0 stored");
             EXPECT_TRUE(d.TempFiles.empty());
         }},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.expect(Read(c.ini));
    }
}

// Counts and entry addresses must be plain decimals. Blanks on either side, an empty value, hex, a
// trailing dot or more than 32 bits stop the read with EConvertError quoting the value. With
// AdrZac0=1. and AdrKon0=x the message names 1., so AdrZac is converted first. A missing AdrKon1
// reads as empty text.
TEST_F(PackageDescriptionTest, ANumberThatIsNoneStopsTheReadWithTheDefaultBoxText)
{
    const std::pair<std::string, const char*> cases[] = {
        {Lines({"[InstalSub]", "WSP=two"}), "'two' is not a valid integer value"},
        {Lines({"[InstalSub]", "WRP="}), "'' is not a valid integer value"},
        {Lines({"[InstalSub]", "TMP=1 "}), "'1 ' is not a valid integer value"},
        {Lines({"[InstalSub]", "Pocet= 3"}), "' 3' is not a valid integer value"},
        {Lines({"[InstalSub]", "PF=x"}), "'x' is not a valid integer value"},
        {Lines({"[InstalSub]", "PL=0x2"}), "'0x2' is not a valid integer value"},
        {Lines({"[InstalSub]", "PF=1", "PF0=first", "PFM0=Name"}), "'first' is not a valid integer value"},
        {Lines({"[InstalSub]", "PL=1", "PL0=", "PLM0=Name"}), "'' is not a valid integer value"},
        {Lines({"[InstalSub]", "Pocet=2", "[SuboryProjekt]", "0=a", "AdrZac0=1", "AdrKon0=1", "1=b", "AdrZac1=2"}),
         "'' is not a valid integer value"},
        {Lines({"[InstalSub]", "Pocet=1", "[SuboryProjekt]", "0=a", "AdrZac0=1.", "AdrKon0=x"}),
         "'1.' is not a valid integer value"},
        {Lines({"[InstalSub]", "Pocet=1", "[SuboryProjekt]", "0=a", "AdrZac0=1", "AdrKon0=99999999999"}),
         "'99999999999' is not a valid integer value"},
    };
    for (const auto& [ini, message] : cases) {
        SCOPED_TRACE(ini);
        try {
            Read(ini);
            ADD_FAILURE() << "no failure";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

// EntryCount comes from Pocet, WRP and WSP. Each case has a count below zero or a sum past
// 2147483647 (2147483647 + 1 in the second), and each must raise ERangeError with that exact text.
TEST_F(PackageDescriptionTest, CountsThatGiveNoEntryListAreARangeError)
{
    const std::string cases[] = {
        Lines({"[InstalSub]", "Pocet=1", "WRP=-3"}),
        Lines({"[InstalSub]", "Pocet=2147483647", "WSP=1"}),
        Lines({"[InstalSub]", "Pocet=-2147483648", "WSP=2147483647", "WRP=2147483647"}),
    };
    for (const std::string& ini : cases) {
        SCOPED_TRACE(ini);
        try {
            Read(ini);
            ADD_FAILURE() << "no failure";
        } catch (const ERangeError& e) {
            EXPECT_STREQ(e.what(), "Range check error");
        }
    }
}

TEST_F(PackageDescriptionTest, AFailureLeavesTheFieldsReadBeforeItAndTargetDirOfTheEntryReached)
{
    const std::string file = scratch.File("install.dat");
    WriteBytes(file, Lines({"[InstalSub]", "Meno=data.cab", "Pocet=2", "Task8=2", "[SuboryProjekt]",
                            "0=a\\x", "AdrZac0=1", "AdrKon0=4", "1=b\\y", "AdrZac1=5"}));
    TPackageDescription d;
    d.TargetDir = "before";
    EXPECT_THROW(ReadPackageDescription(TBigIniFile(file), d), EConvertError);
    EXPECT_EQ(d.DataFileName, "data.cab");
    EXPECT_EQ(d.DataMethod, "2");
    EXPECT_EQ(d.TargetDir, "b\\");
    EXPECT_EQ(d.ZaznamProg.size(), 1u);
}

// With no entries, the read leaves a caller's TargetDir alone. It still sets DataMethod from Task8
// and resets DataFileSize to 0.
TEST_F(PackageDescriptionTest, WithoutEntriesTargetDirAndTheTrailersMethodAreReplacedOrKept)
{
    const std::string file = scratch.File("install.dat");
    WriteBytes(file, Lines({"[InstalSub]", "Task8=1"}));
    TPackageDescription d;
    d.TargetDir = "kept\\";
    d.DataMethod = "2";  // from the trailer
    d.DataFileSize = 77;
    ReadPackageDescription(TBigIniFile(file), d);
    EXPECT_EQ(d.TargetDir, "kept\\");
    EXPECT_EQ(d.DataMethod, "1");
    EXPECT_EQ(d.DataFileSize, 0);
}

// Title, PF, PL and the two TMP names give 5 pumps before entry 0's own leading pump. EntryRead
// receives the index and the name part only, tagpad.exe without bin\.
TEST_F(PackageDescriptionTest, TheReadingPageSeesEveryEntryBetweenMessagePumps)
{
    std::string events;
    TDescriptionReadProgress progress;
    progress.ProcessMessages = [&] { events += "P "; };
    progress.EntryRead = [&](int32_t n, const std::string& name) {
        events += std::to_string(n) + ":" + name + " ";
    };
    Read(Lines({"[InstalSub]", "Pocet=1", "WRP=1", "PF=1", "PL=1", "TMP=2", "[SuboryProjekt]",
                "0=bin\\tagpad.exe", "AdrZac0=1", "AdrKon0=1", "1=a.dll", "AdrZac1=2", "AdrKon1=2"}),
         progress);
    // Title read, one pump per shortcut and TMP name, around every entry.
    EXPECT_EQ(events, "P P P P P P 0:tagpad.exe P P 1:a.dll P ");
}

// The builder's sample has four entries: program files up to index 2 and a Windows-folder file
// last. That last entry's AdrKon of 60150 is also DataFileSize, and it has no folder part, so
// TargetDir is empty.
TEST_F(PackageDescriptionTest, AFullPackageDescriptionFromTheBuilder)
{
    const std::string file = scratch.File("install.dat");
    WriteBytes(file, ReadBytes(DataFile("setup/install.dat")));
    TPackageDescription d;
    ReadPackageDescription(TBigIniFile(file), d);
    EXPECT_EQ(d.DataFileName, "data.cab");
    EXPECT_EQ(d.FullTitle, "Pemvik HTML Editor for Windows and Friends");
    EXPECT_EQ(d.ProductTitle, "Pemvik HTML Editor for Windows");
    EXPECT_EQ(d.DefDir, "Pemvik\\");
    EXPECT_EQ(Method(d), "1 compressed");
    EXPECT_EQ(d.ShowGauges, "1");
    EXPECT_EQ(d.UninstallerShortcut, "1");
    EXPECT_EQ(d.RequiredMB, "0");
    EXPECT_EQ(d.LicencePage, 1);
    EXPECT_EQ(d.EntryCount, 4);
    EXPECT_EQ(d.LastProgramIndex, 2);
    EXPECT_EQ(Pairs(d.ProgramFiles), (Shortcuts{{0, "Pemvik HTML Editor"}, {1, "N\xe1pov\xec" "da"}}));
    EXPECT_EQ(Pairs(d.PlochaFiles), (Shortcuts{{0, "Pemvik"}}));
    EXPECT_EQ(Pairs(d.TempFiles), (Shortcuts{{0, "C:\\pemvik.ini"}}));
    ASSERT_EQ(d.ZaznamProg.size(), 4u);
    EXPECT_EQ(d.ZaznamProg[1].SubDir, "n\xe1pov\xec" "da\\");
    EXPECT_EQ(d.ZaznamProg[1].EntryFileName, "\xfavod.html");
    EXPECT_EQ(EntryKindOf(d, 3), TEntryKind::WindowsFolderFile);
    EXPECT_EQ(d.ZaznamProg[3].AdrKon, 60150);
    EXPECT_EQ(d.DataFileSize, 60150);
    EXPECT_EQ(d.TargetDir, "");
}

// With no install.dat anywhere the result is nullopt, and the temporary copy is used only while
// the program folder has none. An empty file is found, so nothing but the file's existence
// decides.
TEST_F(PackageDescriptionTest, TheProgramFoldersDescriptionWinsOverTheTemporaryCopy)
{
    ScratchDir program;
    ScratchDir temp;
    const std::string programFolder = program.File("");
    const std::string tempFolder = temp.File("");
    EXPECT_EQ(FindPackageDescription(programFolder, tempFolder), std::nullopt);
    WriteBytes(temp.File("install.dat"), "");
    EXPECT_EQ(FindPackageDescription(programFolder, tempFolder), temp.File("install.dat"));
    WriteBytes(program.File("install.dat"), "");
    EXPECT_EQ(FindPackageDescription(programFolder, tempFolder), program.File("install.dat"));
}

}  // namespace
}  // namespace kovrin
