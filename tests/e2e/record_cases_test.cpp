// The installation record uninstall.log as an installation into the proposed
// folder leaves it: fresh, over an earlier record, and with odd TMP names.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "install_session.h"
#include "wide_text.h"

namespace kovrin::e2e {
namespace {
namespace fs = std::filesystem;
using Text = std::vector<std::string>;

struct RecordCase {
    const char* name;
    std::optional<Text> earlier;  // uninstall.log in the install folder before the run
    void (*shape)(package::Package&);
    Text expected;  // with "{STAMP}" for the ProgramDate value
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

package::PackageEntry Program(const std::string& name)
{
    // Each program's content is "bytes of " plus its name.
    return {name, "bytes of " + name, package::EntryKind::Program};
}

void ThreeProgramsWithUninstaller(package::Package& p)
{
    p.entries = {Program("tagpad.exe"), Program("uninstaller.exe"), Program("readme.txt")};
    // The uninstaller shortcut is what adds [PRLG] and [PRLFF] to the expected record.
    p.settings.uninstallerShortcut = true;
}

void UninstallerWithoutTask10(package::Package& p) { p.entries = {Program("uninstaller.exe")}; }

void TwoPrograms(package::Package& p) { p.entries = {Program("readme.txt"), Program("tagpad.exe")}; }

void OneProgram(package::Package& p) { p.entries = {Program("readme.txt")}; }

// TMP 4 with key 1 given as "?" and key 3 missing.
void MissingTmpNames(package::Package& p)
{
    OneProgram(p);
    // The "?" name and the missing third key both come out as empty values, "1=" and "3=", under
    // the four keys that TMP=4 asks for.
    p.settings.tempFiles = {"first.tmp", "?", "third.tmp"};
    p.settings.extraKeys.push_back({"InstalSub", "TMP", "4"});
}

// The default folder's first level does not exist yet, so the folder walk makes both.
void TwoLevelDefaultFolder(package::Package& p)
{
    OneProgram(p);
    // The default folder becomes "Kovrin Žluť Rec TwoLevelDefaultFolder\Inner\"; neither level
    // exists before the run.
    p.settings.defaultDir += "Inner\\";
}

// Earlier keys beyond the new count stay, such as Path2 and Path3, and "path1" is rewritten as
// "Path1". An existing [From] keeps its case and gets ProgramDate after ProgramName.
const RecordCase kRecordCases[] = {
    {"FreshRecord", std::nullopt, ThreeProgramsWithUninstaller,
     {"[FROM]", "ProgramDate={STAMP}", "ProgramName={TITLE}", "",
      "[CopyPrg]", "Path0={DIR}tagpad.exe", "Path1={DIR}uninstaller.exe", "Path2={DIR}readme.txt", "",
      "[PRFP]", "PC=0", "",
      "[PLFP]", "PC=0", "",
      "[PRLG]", "0=uninstaller.lnk", "",
      "[PRLFF]", "0={TITLE}", "",
      "[PathCount]", "Count=0", "",
      "[SUM]", "All=3", ""}},
    {"NoShortcutOfAnyKind", std::nullopt, UninstallerWithoutTask10,
     {"[FROM]", "ProgramDate={STAMP}", "ProgramName={TITLE}", "",
      "[CopyPrg]", "Path0={DIR}uninstaller.exe", "",
      "[PRFP]", "PC=0", "",
      "[PLFP]", "PC=0", "",
      "[PathCount]", "Count=0", "",
      "[SUM]", "All=1", ""}},
    {"FewerEntriesThanBefore",
     Text{"[FROM]", "ProgramDate=<CREATED 1.1.2020 10:00:00  width Kovrin v 1.3>",
          "ProgramName=Earlier title", "",
          "[CopyPrg]", "Path0={DIR}old0.txt", "path1={DIR}old1.txt", "Path2={DIR}old2.txt",
          "Path3={DIR}old3.txt", "",
          "[NewPath]", "Path1={DIR}old\\", "",
          "[PathCount]", "Count=1", "",
          "[SUM]", "All=4", "",
          "[TMP]", "0=old.tmp", ""},
     TwoPrograms,
     {"[FROM]", "ProgramDate={STAMP}", "ProgramName={TITLE}", "",
      "[CopyPrg]", "Path0={DIR}readme.txt", "Path1={DIR}tagpad.exe", "Path2={DIR}old2.txt",
      "Path3={DIR}old3.txt", "",
      "[NewPath]", "Path1={DIR}old\\", "",
      "[PathCount]", "Count=0", "",
      "[SUM]", "All=2", "",
      "[TMP]", "0=old.tmp", "",
      "[PRFP]", "PC=0", "",
      "[PLFP]", "PC=0", ""}},
    {"EarlierFromSectionInOtherCase", Text{"[From]", "ProgramName=Earlier title", ""}, OneProgram,
     {"[From]", "ProgramName={TITLE}", "ProgramDate={STAMP}", "",
      "[CopyPrg]", "Path0={DIR}readme.txt", "",
      "[PRFP]", "PC=0", "",
      "[PLFP]", "PC=0", "",
      "[PathCount]", "Count=0", "",
      "[SUM]", "All=1", ""}},
    {"MissingTmpNames", std::nullopt, MissingTmpNames,
     {"[FROM]", "ProgramDate={STAMP}", "ProgramName={TITLE}", "",
      "[CopyPrg]", "Path0={DIR}readme.txt", "",
      "[PRFP]", "PC=0", "",
      "[PLFP]", "PC=0", "",
      "[PathCount]", "Count=0", "",
      "[SUM]", "All=1", "",
      "[TMP]", "0=first.tmp", "1=", "2=third.tmp", "3=", ""}},
    {"TwoLevelDefaultFolder", std::nullopt, TwoLevelDefaultFolder,
     {"[FROM]", "ProgramDate={STAMP}", "ProgramName={TITLE}", "",
      "[CopyPrg]", "Path0={DIR}readme.txt", "",
      "[NewPath]", "Path1={TOP}", "Path2={DIR}", "",
      "[PRFP]", "PC=0", "",
      "[PLFP]", "PC=0", "",
      "[PathCount]", "Count=2", "",
      "[SUM]", "All=1", ""}},
};

// {TOP}: the default folder's first level, as the folder walk logs it.
std::string ExpandRecord(const Text& lines, const package::Package& package)
{
    std::string text = Expand(Lines(lines), package);
    const std::string& defDir = package.settings.defaultDir;
    // "A\Inner\" gives "C:\A\". Without a backslash, npos + 1 wraps to 0 and top is "C:\".
    const std::string top = "C:\\" + defDir.substr(0, defDir.find('\\') + 1);
    // Each pass searches from the start again; 5 is the length of "{TOP}".
    for (size_t at = text.find("{TOP}"); at != std::string::npos; at = text.find("{TOP}"))
        text.replace(at, 5, top);
    return text;
}

class RecordCaseTest : public InstallTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordCaseTest, WritesTheExpectedRecord)
{
    const RecordCase& c = GetParam();
    package::Package package = OwnPackage(std::string("Rec ") + c.name);
    // The case shapes the package before Write, so the written setup carries its entries and
    // settings.
    c.shape(package);
    Write(package, true);
    const fs::path record = InstallFolder(package_) / L"uninstall.log";
    if (c.earlier) {
        // The earlier record is placed after Write, because Write removes the install folder
        // first.
        fs::create_directories(InstallFolder(package_));
        test::WriteBytes(record, ExpandRecord(*c.earlier, package_));
    }

    const InstallOutcome outcome = Install();
    if (HasFatalFailure()) return;
    EXPECT_EQ(outcome.message, L"Setup completed successfully");
    EXPECT_TRUE(outcome.ended);
    ASSERT_TRUE(Exists(record));
    std::string stamp;
    // Only the stamp is masked; every other byte of the record must match.
    EXPECT_EQ(RecordWithoutStamp(test::ReadBytes(record), &stamp), ExpandRecord(c.expected, package_));
    // The stamp's time must fall between the accept press and the outcome's end.
    ExpectStamp(stamp, outcome.started, outcome.finished);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordCaseTest, ::testing::ValuesIn(kRecordCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace kovrin::e2e
