// Shortcuts that an installation into the proposed folder makes, and those it
// must not make, with their keys in uninstall.log.
#include <ostream>
#include <string>
#include <vector>

#include "install_session.h"
#include "wide_text.h"

namespace kovrin::e2e {
namespace {
namespace fs = std::filesystem;

enum class Place { Group, Desktop };

// Each Link is one expected shortcut file: where it lies, its file name, and, for shortcuts that
// must exist, the index into the package entries whose installed path it must target.
struct Link {
    Place place;
    const char* name;  // without ".lnk", Windows-1250
    size_t entry;      // the entry it opens; unused for links that must not exist
};

// Each row is one case. shape rewrites the entries and shortcut settings, then the test checks the
// shortcut files on disk and the sections of uninstall.log.
struct ShortcutCase {
    const char* name;
    void (*shape)(package::Package&);
    std::vector<Link> made;
    std::vector<Link> notMade;
    bool groupFolder;                    // whether the Start-menu group folder exists afterwards
    std::vector<std::string> recordHas;  // whole sections, "{TITLE}" expanded
    std::vector<std::string> recordLacks;
};

// gtest uses this overload to name a failing parameter by its case name instead of dumping the
// struct's bytes.
void PrintTo(const ShortcutCase& c, std::ostream* out) { *out << c.name; }

package::PackageEntry Entry(const std::string& name, package::EntryKind kind = package::EntryKind::Program)
{
    // The content is derived from the name, so no two entries have the same bytes.
    return {name, "bytes of " + name, kind};
}

void EntriesOutOfRange(package::Package& p)
{
    p.entries = {Entry("readme.txt"), Entry("tagpad.exe")};
    // There are only two entries. Indices 7 and -1 in the start menu and 2 on the desktop lie
    // outside them, so only Real is expected. [PRFP] still counts PC=3 for the three menu
    // definitions, and [PLFP] counts PC=1 for the one desktop definition.
    p.settings.startMenu = {{7, "Ghost"}, {1, "Real"}, {-1, "Minus"}};
    p.settings.desktop = {{2, "Kovrin shortcut ghost"}};
}

// Definition 0 gives "?" for its entry and its name, definition 1 for its name only.
void QuestionMarks(package::Package& p)
{
    p.entries = {Entry("readme.txt"), Entry("tagpad.exe")};
    p.settings.startMenu = {{0, "?"}, {1, "?"}};
    p.settings.extraKeys.push_back({"InstalSub", "PF0", "?"});
}

void UninstallerInOtherCase(package::Package& p)
{
    // The capital U is the only difference from the next case. The table then expects no
    // uninstaller link and no [PRLG] or [PRLFF] sections.
    p.entries = {Entry("readme.txt"), Entry("Uninstaller.exe")};
    p.settings.uninstallerShortcut = true;
}

void UninstallerWithoutMenuShortcuts(package::Package& p)
{
    // With the lower-case name and no start-menu definitions, the uninstaller shortcut and the
    // group folder are still made, while [PRF] stays absent.
    p.entries = {Entry("readme.txt"), Entry("uninstaller.exe")};
    p.settings.uninstallerShortcut = true;
}

void WindowsAndSystemFolderEntries(package::Package& p)
{
    // Entries 1 and 2 go to the Windows and system folders rather than the install folder. Their
    // links are still checked against InstalledPath for those entries.
    p.entries = {Entry("readme.txt"), Entry("kovrin-shortcut.ini", package::EntryKind::WindowsFolder),
                 Entry("kovrinshortcut.dll", package::EntryKind::SystemFolder)};
    p.settings.startMenu = {{1, "Settings"}};
    p.settings.desktop = {{2, "Kovrin shortcut library"}};
}

// Each recordHas string is a whole section including the blank CRLF line after it. A section that
// has extra lines therefore does not match.
const ShortcutCase kShortcutCases[] = {
    {"EntryOutsideTheEntries", EntriesOutOfRange,
     {{Place::Group, "Real", 1}},
     {{Place::Group, "Ghost", 0}, {Place::Group, "Minus", 0}, {Place::Desktop, "Kovrin shortcut ghost", 0}},
     true,
     {"[PRF]\r\n1=\\Real.lnk\r\n\r\n", "[PRFF]\r\n1={TITLE}\r\n\r\n", "[PRFP]\r\nPC=3\r\n\r\n",
      "[PLFP]\r\nPC=1\r\n\r\n"},
     {"[PLF]"}},
    {"QuestionMarks", QuestionMarks,
     {{Place::Group, "", 0}},
     {},
     true,
     {"[PRF]\r\n0=\\.lnk\r\n1=\\.lnk\r\n\r\n", "[PRFP]\r\nPC=2\r\n\r\n"},
     {}},
    {"UninstallerInOtherCase", UninstallerInOtherCase,
     {},
     {{Place::Group, "uninstaller", 0}},
     false,
     {},
     {"[PRLG]", "[PRLFF]"}},
    {"UninstallerWithoutMenuShortcuts", UninstallerWithoutMenuShortcuts,
     {{Place::Group, "uninstaller", 1}},
     {},
     true,
     {"[PRLG]\r\n0=uninstaller.lnk\r\n\r\n", "[PRLFF]\r\n0={TITLE}\r\n\r\n"},
     {"[PRF]"}},
    {"WindowsAndSystemFolderEntries", WindowsAndSystemFolderEntries,
     {{Place::Group, "Settings", 1}, {Place::Desktop, "Kovrin shortcut library", 2}},
     {},
     true,
     {"[PLF]\r\n0=\\Kovrin shortcut library.lnk\r\n\r\n"},
     {}},
};

class ShortcutCaseTest : public InstallTest, public ::testing::WithParamInterface<ShortcutCase> {
protected:
    // Desktop links are looked up by name alone. Group links lie in the package's Start-menu group
    // folder, and their Windows-1250 names are widened first.
    fs::path LinkFile(const Link& link) const
    {
        if (link.place == Place::Desktop)
            return DesktopLink(link.name);
        return GroupFolder(package_) / (Wide(link.name) + L".lnk");
    }
};

TEST_P(ShortcutCaseTest, MakesExactlyTheDefinedShortcuts)
{
    const ShortcutCase& c = GetParam();
    package::Package package = OwnPackage(std::string("Link ") + c.name);
    // OwnPackage gives the package a name built from the case name. shape then replaces its
    // entries and shortcut settings.
    c.shape(package);
    Write(package, true);

    const InstallOutcome outcome = Install();
    // Install reports its own fatal failures. Returning here skips checks on an installation that
    // did not happen.
    if (HasFatalFailure()) return;
    EXPECT_EQ(outcome.message, L"Setup completed successfully");
    EXPECT_TRUE(outcome.ended);

    for (const Link& link : c.made)
        ExpectShortcutTo(LinkFile(link), InstalledPath(package_, link.entry));
    for (const Link& link : c.notMade)
        EXPECT_FALSE(Exists(LinkFile(link))) << LinkFile(link);
    // The group folder must be absent when no group shortcut is made, as in
    // UninstallerInOtherCase.
    EXPECT_EQ(Exists(GroupFolder(package_)), c.groupFolder);

    const fs::path recordFile = InstallFolder(package_) / L"uninstall.log";
    ASSERT_TRUE(Exists(recordFile));
    const std::string record = test::ReadBytes(recordFile);
    for (const std::string& section : c.recordHas)
        EXPECT_NE(record.find(Expand(section, package_)), std::string::npos)
            << "no section\n" << section << "in\n" << record;
    // Headers are searched without expansion. The closing bracket keeps "[PRF]" from matching
    // "[PRFF]" or "[PRFP]".
    for (const std::string& header : c.recordLacks)
        EXPECT_EQ(record.find(header), std::string::npos) << header << " in\n" << record;
}

// Case names become the gtest test names, so they must stay valid identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, ShortcutCaseTest, ::testing::ValuesIn(kShortcutCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace kovrin::e2e
