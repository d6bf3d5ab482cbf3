// Installations into the proposed folder that fail: what setup reports and
// what it leaves on the disk.
#include <filesystem>
#include <ostream>
#include <vector>

#include "install_session.h"

namespace kovrin::e2e {
namespace {
namespace fs = std::filesystem;

// Lists every file and folder below folder as a path relative to it, recursing into subfolders.
// The iterator throws if the folder is missing, and the order is the iterator's own.
std::vector<std::wstring> FolderContents(const fs::path& folder)
{
    std::vector<std::wstring> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).wstring());
    return names;
}

// Every failure here must end with the same message, nothing shown after it, and setup gone.
void ExpectCorrupted(const InstallOutcome& outcome)
{
    EXPECT_EQ(outcome.message, L"Installation corrupted!");
    EXPECT_EQ(outcome.laterMessages, L"");
    EXPECT_TRUE(outcome.ended);
}

// Three ways to keep setup from writing tagpad.exe: a read-only file, a file held open without
// sharing, or a folder with that name.
enum class Blocker { ReadOnly, HeldOpenWithoutSharing, FolderInTheWay };

struct UnwritableCase {
    const char* name;
    Blocker blocker;
};

void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

class UnwritableTargetTest : public InstallTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTargetTest, EndsTheRunAndLeavesTheEarlierRecordAlone)
{
    const Blocker blocker = GetParam().blocker;
    package::Package package = OwnPackage(std::string("Fail Target ") + GetParam().name);
    package.entries = {{"readme.txt", "Read me\r\n", package::EntryKind::Program},
                       {"tagpad.exe", "MZ new editor", package::EntryKind::Program}};
    Write(package, true);
    const fs::path folder = InstallFolder(package_);
    const fs::path target = folder / "tagpad.exe";
    fs::create_directories(folder);
    // A record from an earlier install is put in place first, so the test can show that a failed
    // run leaves it unchanged byte for byte.
    const std::string earlier =
        Lines({"[FROM]", "ProgramName=Earlier", "", "[CopyPrg]", "Path0=C:\\earlier.txt", ""});
    test::WriteBytes(folder / "uninstall.log", earlier);
    // The target exists before the run in every case, either as a folder or as a file holding the
    // old content.
    if (blocker == Blocker::FolderInTheWay)
        fs::create_directory(target);
    else
        test::WriteBytes(target, "MZ old editor");
    if (blocker == Blocker::ReadOnly)
        test::SetReadOnly(target, true);
    HANDLE held = INVALID_HANDLE_VALUE;
    if (blocker == Blocker::HeldOpenWithoutSharing)
        held = CreateFileW(target.wstring().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);

    const InstallOutcome outcome = Install();
    // The handle is closed only after Install has returned, and before the checks read the target.
    if (held != INVALID_HANDLE_VALUE)
        CloseHandle(held);
    ExpectCorrupted(outcome);
    // The earlier record is not replaced, and the blocked target keeps what it held.
    EXPECT_EQ(test::ReadBytes(folder / "uninstall.log"), earlier);
    if (blocker == Blocker::FolderInTheWay) {
        EXPECT_TRUE(fs::is_directory(target));
    } else {
        EXPECT_EQ(test::ReadBytes(target), "MZ old editor");
    }
    // Nothing is rolled back.
    EXPECT_EQ(test::ReadBytes(folder / "readme.txt"), "Read me\r\n");
    ExpectNoTemporaryFiles();
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, UnwritableTargetTest,
    ::testing::Values(UnwritableCase{"ReadOnly", Blocker::ReadOnly},
                      UnwritableCase{"HeldOpenWithoutSharing", Blocker::HeldOpenWithoutSharing},
                      UnwritableCase{"FolderInTheWay", Blocker::FolderInTheWay}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct EscapeCase {
    const char* name;
    const char* entry;     // Windows-1250
    const wchar_t* outside;  // where the entry would land, or nullptr
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class EscapingEntryTest : public InstallTest, public ::testing::WithParamInterface<EscapeCase> {
protected:
    // The base teardown runs first. Then any file an entry managed to write outside the install
    // folder is removed, so later runs start without it.
    void TearDown() override
    {
        InstallTest::TearDown();
        if (GetParam().outside) {
            std::error_code ignored;
            fs::remove(GetParam().outside, ignored);
        }
    }
};

// The bad entry comes second: a check made entry by entry would already
// have written the first.
TEST_P(EscapingEntryTest, IsRefusedBeforeAnythingIsCreated)
{
    const EscapeCase& c = GetParam();
    package::Package package = OwnPackage(std::string("Fail Escape ") + c.name);
    package.entries = {{"readme.txt", "Read me\r\n", package::EntryKind::Program},
                       {c.entry, "escaped", package::EntryKind::Program},
                       {"after.txt", "after", package::EntryKind::Program}};
    Write(package, true);
    const fs::path folder = InstallFolder(package_);
    fs::create_directories(folder);
    // The marker must be the only thing in the folder afterwards; not even readme.txt, the first
    // entry, may be written.
    test::WriteBytes(folder / "marker.txt", "was here");

    ExpectCorrupted(Install());
    EXPECT_EQ(FolderContents(folder), std::vector<std::wstring>{L"marker.txt"});
    if (c.outside) {
        EXPECT_FALSE(Exists(c.outside));
    }
    ExpectNoTemporaryFiles();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EscapingEntryTest,
    ::testing::Values(
        EscapeCase{"ParentFolder", "..\\kovrin-escape-parent.txt", L"C:\\kovrin-escape-parent.txt"},
        EscapeCase{"ParentBehindASubfolder", "sub\\..\\..\\kovrin-escape-nested.txt",
                   L"C:\\kovrin-escape-nested.txt"},
        EscapeCase{"DrivePath", "C:\\kovrin-escape-drive.txt", L"C:\\kovrin-escape-drive.txt"},
        EscapeCase{"NetworkPath", "\\\\server\\share\\kovrin-escape-unc.txt", nullptr}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct CutCase {
    const char* name;
    size_t missingBytes;  // cut from the end of the data file
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class DataCutShortTest : public InstallTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(DataCutShortTest, FailsWithoutARecord)
{
    package::Package package = OwnPackage(std::string("Fail Cut ") + GetParam().name);
    package.licence = "Licence\r\n";
    package.entries = {{"readme.txt", "Read me\r\n", package::EntryKind::Program},
                       {"tagpad.exe", std::string(40000, 'T'), package::EntryKind::Program}};
    // An external package, so that its data file can be shortened on disk before installing.
    Write(package, false);
    const fs::path data = run_.Folder() / "data.cab";
    // Cuts missingBytes off the end of data.cab.
    fs::resize_file(data, fs::file_size(data) - GetParam().missingBytes);

    ExpectCorrupted(Install());
    // A run that fails on the data leaves no uninstall record behind.
    EXPECT_FALSE(Exists(InstallFolder(package_) / "uninstall.log"));
}

INSTANTIATE_TEST_SUITE_P(Cuts, DataCutShortTest,
                         ::testing::Values(CutCase{"InsideTheLastEntry", 5},
                                           CutCase{"TheWholeLastEntry", 40000}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace kovrin::e2e
