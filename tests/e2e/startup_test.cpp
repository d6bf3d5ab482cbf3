// setup's start-up with real packages: package kinds, trailer checks and the
// choice of the temporary folder.
#include <cwctype>
#include <filesystem>

#include "setup_session.h"

namespace kovrin::e2e {
namespace {
namespace fs = std::filesystem;

package::Package EnglishPackage() { return SamplePackage("0", "0", "1"); }

void ExpectWelcomePage(SetupRun& run)
{
    // Panel3 becoming visible is taken as the sign that the welcome page was reached.
    EXPECT_TRUE(gui::WaitForVisible(run.Form(), L"Panel3").has_value());
}

using StartupTest = SetupTest;

// descriptionSize is the length install.dat is cut or padded to. wizardStarts says whether that
// length is enough to start the wizard.
struct ExternalCase {
    size_t descriptionSize;
    bool wizardStarts;
};

class ExternalDescriptionTest : public SetupTest,
                                public ::testing::WithParamInterface<ExternalCase> {};

TEST_P(ExternalDescriptionTest, NeedsFourHundredBytes)
{
    // The bare program has no trailer: a wizard can only come from install.dat.
    run_.WriteExternal(EnglishPackage(), GetParam().descriptionSize);
    run_.Start();
    // An external package is read where it lies, so neither start-up file may appear in the user's
    // temporary folder.
    if (GetParam().wizardStarts) {
        ExpectWelcomePage(run_);
        EXPECT_FALSE(Exists(UserTempFolder() / "install.dat"));
        EXPECT_FALSE(Exists(UserTempFolder() / "data.cab.datt"));
    } else {
        // A description that is too short ends setup with no message box at all, so the collected
        // text must be empty.
        bool ended = false;
        EXPECT_EQ(run_.WaitForSilentEnd(&ended), L"");
        EXPECT_TRUE(ended);
    }
}

// 400 is the smallest size that starts the wizard and 399 the largest that does not. 0 covers an
// empty file.
INSTANTIATE_TEST_SUITE_P(Sizes, ExternalDescriptionTest,
                         ::testing::Values(ExternalCase{400, true}, ExternalCase{399, false},
                                           ExternalCase{0, false}));

// byte is an offset into the formatted trailer, and value is the character written there.
struct MarkerCase {
    const char* name;
    size_t byte;
    char value;
};

class MissingMarkerTest : public SetupTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MissingMarkerTest, EndsSilentlyBeforeAnyTemporaryFile)
{
    const package::Package package = EnglishPackage();
    package::EmbeddedOptions options;
    // The edit does nothing, so the trailer is the one the package would get. The next line
    // overwrites a single character, so only one marker is wrong.
    options.trailer = EditedTrailer(package, [](package::TrailerFields&) {});
    (*options.trailer)[GetParam().byte] = GetParam().value;
    run_.WriteEmbedded(package, options);
    run_.Start();
    bool ended = false;
    EXPECT_EQ(run_.WaitForSilentEnd(&ended), L"");
    EXPECT_TRUE(ended);
    // Setup must stop before it writes anything to the temporary folder.
    EXPECT_FALSE(Exists(UserTempFolder() / "install.dat"));
    EXPECT_FALSE(Exists(UserTempFolder() / "data.cab.datt"));
}

// LBlank writes a space at the same offset as L, so a blank there fails just like a wrong letter.
INSTANTIATE_TEST_SUITE_P(Markers, MissingMarkerTest,
                         ::testing::Values(MarkerCase{"L", 349, 'l'}, MarkerCase{"Zero", 359, '1'},
                                           MarkerCase{"D", 369, 'd'}, MarkerCase{"LBlank", 349, ' '}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// method is the character set in the trailer's method field. copyFileMade says whether
// data.cab.datt then appears.
struct MethodCase {
    char method;
    bool copyFileMade;
};

class TrailerMethodTest : public SetupTest, public ::testing::WithParamInterface<MethodCase> {};

TEST_P(TrailerMethodTest, DecidesWhetherTheEmptyDataCopyIsMade)
{
    const package::Package package = EnglishPackage();
    package::EmbeddedOptions options;
    // gtest declares GetParam static, so this lambda needs no capture of this.
    options.trailer = EditedTrailer(package, [](auto& fields) { fields.method = GetParam().method; });
    run_.WriteEmbedded(package, options);
    run_.Start();
    ExpectWelcomePage(run_);
    // install.dat must hold exactly the package's description bytes, whatever the method.
    EXPECT_EQ(test::ReadBytes(UserTempFolder() / "install.dat"), package::BuildDescription(package));
    EXPECT_EQ(Exists(UserTempFolder() / "data.cab.datt"), GetParam().copyFileMade);
    // When the data copy is made it is empty. Only its existence depends on the method.
    if (GetParam().copyFileMade) {
        EXPECT_EQ(fs::file_size(UserTempFolder() / "data.cab.datt"), 0u);
    }
}

// '0' and '2' make the copy, while '1' and '7' do not. Each test is named by its method character.
INSTANTIATE_TEST_SUITE_P(Methods, TrailerMethodTest,
                         ::testing::Values(MethodCase{'0', true}, MethodCase{'2', true},
                                           MethodCase{'1', false}, MethodCase{'7', false}),
                         [](const auto& testCase) { return std::string(1, testCase.param.method); });

// A null pointer leaves that trailer field as laid out. An empty string replaces it, so the field
// has no digits.
struct NumberCase {
    const char* name;
    const char* dataStart;
    const char* dataEnd;
};

class BrokenNumberTest : public SetupTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(BrokenNumberTest, ReportsCorruptionAndLeavesNoTemporaryFile)
{
    const package::Package package = EnglishPackage();
    package::EmbeddedOptions options;
    options.trailer = EditedTrailer(package, [](auto& fields) {
        if (GetParam().dataStart)
            fields.dataStart = GetParam().dataStart;
        if (GetParam().dataEnd)
            fields.dataEnd = GetParam().dataEnd;
    });
    run_.WriteEmbedded(package, options);
    run_.Start();
    // The corruption box is awaited first. The final checks then confirm it came before any
    // start-up file was written.
    const auto box = gui::WaitForMessageBox(run_.Process());
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, L"Installation corrupted!");
    EXPECT_EQ(box->caption, L"Kovrin Setup");
    // The box is answered here, so WaitForSilentEnd must see no further box.
    gui::AnswerMessageBox(*box);
    bool ended = false;
    EXPECT_EQ(run_.WaitForSilentEnd(&ended), L"");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(Exists(UserTempFolder() / "install.dat"));
    EXPECT_FALSE(Exists(UserTempFolder() / "data.cab.datt"));
}

INSTANTIATE_TEST_SUITE_P(Numbers, BrokenNumberTest,
                         ::testing::Values(NumberCase{"NoDigitsInX", "", nullptr},
                                           NumberCase{"NoDigitsInY", nullptr, ""}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(StartupTest, EmptyEmbeddedDescriptionStartsTheEnglishWizard)
{
    package::EmbeddedOptions options;
    // With an empty description the three language settings have no effect. The wizard shows in
    // English, the title label stays empty and install.dat has zero bytes.
    options.description = "";
    run_.WriteEmbedded(SamplePackage("1", "1", "1"), options);
    run_.Start();
    ExpectWelcomePage(run_);
    EXPECT_EQ(run_.Text(L"Button3"), L"Yes");
    EXPECT_EQ(run_.Text(L"Label3"), L"");
    EXPECT_EQ(fs::file_size(UserTempFolder() / "install.dat"), 0u);
}

// The user's temporary folder without its trailing backslash.
fs::path TempFolderAsCurrent(bool otherCase)
{
    // The trailing backslash that UserTempFolder keeps is dropped. The upper-case variant tests
    // whether setup compares folders by exact letter case.
    std::wstring folder = UserTempFolder().wstring();
    folder.pop_back();
    if (otherCase) {
        for (wchar_t& c : folder)
            c = wchar_t(std::towupper(c));
    }
    return fs::path(folder);
}

TEST_F(StartupTest, InTheTemporaryFolderUsesRootTemp)
{
    std::error_code ignored;
    fs::remove(L"C:\\Temp", ignored);  // only when empty: it must be made when missing
    run_.WriteEmbedded(EnglishPackage());
    // Started from the user's temporary folder, setup is expected to create C:\Temp and put both
    // start-up files there.
    run_.Start(TempFolderAsCurrent(false));
    ExpectWelcomePage(run_);
    EXPECT_TRUE(fs::is_directory(RootTempFolder()));
    EXPECT_TRUE(Exists(RootTempFolder() / "install.dat"));
    EXPECT_TRUE(Exists(RootTempFolder() / "data.cab.datt"));
    EXPECT_FALSE(Exists(UserTempFolder() / "install.dat"));
    // Button4 is the welcome page's No. Answering it lets the run end and remove what it put in
    // C:\Temp.
    gui::Click(run_.Control(L"Button4"));
    bool ended = false;
    // ended is not checked here, because only the removal of install.dat from C:\Temp matters.
    run_.WaitForSilentEnd(&ended);
    EXPECT_FALSE(Exists(RootTempFolder() / "install.dat"));
}

TEST_F(StartupTest, RootTempThatCannotBeMadeEndsWithAMessage)
{
    // A file in its place: "C:\Temp" is then no folder and cannot be created.
    std::error_code ignored;
    fs::remove(L"C:\\Temp", ignored);
    if (Exists(L"C:\\Temp"))
        GTEST_SKIP() << "C:\\Temp holds files";
    // A plain file named C:\Temp prevents the folder from being made.
    test::WriteBytes(L"C:\\Temp", "not a folder");
    run_.WriteEmbedded(EnglishPackage());
    run_.Start(TempFolderAsCurrent(false));
    const auto box = gui::WaitForMessageBox(run_.Process());
    // The file is removed before any assertion can return, so a failure cannot leave it in the way
    // of later tests.
    fs::remove(L"C:\\Temp", ignored);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, L"No exists Temp Directory! Application Closed!");
    EXPECT_EQ(box->caption, L"Kovrin Setup");
    gui::AnswerMessageBox(*box);
    bool ended = false;
    EXPECT_EQ(run_.WaitForSilentEnd(&ended), L"");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(Exists(UserTempFolder() / "install.dat"));
    EXPECT_FALSE(Exists(UserTempFolder() / "data.cab.datt"));
}

TEST_F(StartupTest, TemporaryFolderComparisonHeedsLetterCase)
{
    run_.WriteEmbedded(EnglishPackage());
    // In upper case the current folder does not count as the temporary folder, so the files go to
    // the user's temporary folder and not to C:\Temp.
    run_.Start(TempFolderAsCurrent(true));
    ExpectWelcomePage(run_);
    EXPECT_TRUE(Exists(UserTempFolder() / "install.dat"));
    EXPECT_FALSE(Exists(RootTempFolder() / "install.dat"));
}

}  // namespace
}  // namespace kovrin::e2e
