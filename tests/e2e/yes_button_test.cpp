// setup's welcome-page yes button through its real windows: reading install.dat,
// the copy of embedded data, the licence page and their failures.
#include <filesystem>

#include "setup_session.h"
#include "wide_text.h"

namespace kovrin::e2e {
namespace {
namespace fs = std::filesystem;

// The Czech diacritics check that characters outside ASCII come through the licence path
// unchanged. The CRLF pairs, including an empty line, check that line breaks come through
// unchanged too, because Memo1 is compared with this text exactly.
const std::wstring kLicence =
    L"Licenční ujednání\r\nŽluťoučký kůň úpěl ďábelské ódy.\r\n\r\nPříliš žluťoučký kůň\r\n";
// This is the text the licence-page test expects in Label28 for the sample package built below.
const std::wstring kFullTitle = L"Pemvik HTML Editor for Windows and Friends";

package::Package LicencePackage()
{
    package::Package package = SamplePackage("0", "0", "1");
    package.licence = Narrow(kLicence);
    package.settings.licencePage = true;
    // Each test that uses this package starts from the same sample package. Its licence is stored
    // as narrowed bytes, and the licence page is switched on.
    return package;
}

// install.dat of the package with one line's value replaced, or the line
// removed when value is nullopt.
std::string EditedDescription(const package::Package& package, const std::string& key,
                              const std::optional<std::string>& value)
{
    // The description is rebuilt from the package, and one line of it is then edited as plain
    // text.
    std::string text = package::BuildDescription(package);
    // The key is matched only after a CRLF and only when '=' follows it. A key on the very first
    // line is never found, and "Lic" cannot match a longer key that begins with it.
    const std::string start = "\r\n" + key + "=";
    const size_t at = text.find(start);
    if (at == std::string::npos)
        throw std::runtime_error("no key " + key);
    // Example: for "a\r\nLic=x\r\nb" with key "Lic", at is 1 and end is 8. The span "\r\nLic=x" is
    // replaced by "\r\nLic=" plus the new value, or removed when value is nullopt, which gives
    // "a\r\nb". If no CRLF follows, end is npos and replace stops at the string's end.
    const size_t end = text.find("\r\n", at + start.size());
    text.replace(at, end - at, value ? start + *value : std::string());
    return text;
}

// When embedded is true, the package goes into the program. When it is false, the package is
// written as files beside the program, with no second argument.
void Write(SetupRun& run, const package::Package& package, bool embedded)
{
    if (embedded)
        run.WriteEmbedded(package);
    else
        run.WriteExternal(package, std::nullopt);
}

// A failed ASSERT here returns only from this helper, so the calling test goes on to its own waits
// and checks.
void PressYes(SetupRun& run)
{
    // Setup must reach the welcome page (Panel3) first. Settle then lets its pending messages run
    // before Button3 is clicked.
    ASSERT_TRUE(gui::WaitForVisible(run.Form(), L"Panel3").has_value());
    gui::Settle(run.Form());
    gui::Click(run.Control(L"Button3"));
}

// Waits for a message box, answers it and returns its text.
std::wstring AnswerNextBox(SetupRun& run)
{
    // If no box comes, this returns a placeholder text instead of failing, so the caller's
    // comparison prints what happened.
    const auto box = gui::WaitForMessageBox(run.Process());
    if (!box)
        return L"<no message box>";
    // The box is answered before its text is returned, so setup can go on and the test can check
    // the page behind it.
    gui::AnswerMessageBox(*box);
    return box->text;
}

// WaitForSilentEnd is expected to give the message followed by a newline. An end with no message
// gives an empty string, as the disagree test shows.
void ExpectEndsWith(SetupRun& run, const std::wstring& message)
{
    bool ended = false;
    EXPECT_EQ(run.WaitForSilentEnd(&ended), message + L"\n");
    EXPECT_TRUE(ended);
}

// None of the wizard's own files is left in the temporary folder.
void ExpectNoTemporaryFiles()
{
    // "data.cab.datt" and "data.cab.dat" are two separate names, and both must be gone.
    for (const char* name : {"install.dat", "data.cab.datt", "data.cab.dat", "Licencia.txt"})
        EXPECT_FALSE(Exists(UserTempFolder() / name)) << name;
}

// A licence step that fails leaves Licencia.txt behind; no test may see another's.
class YesButtonTest : public SetupTest {
protected:
    // The base SetUp runs first. Removal errors are ignored, so a file that is already absent does
    // not fail the test.
    void SetUp() override
    {
        SetupTest::SetUp();
        std::error_code ignored;
        fs::remove(UserTempFolder() / "Licencia.txt", ignored);
        fs::remove(UserTempFolder() / "data.cab.dat", ignored);
    }
};

class LicencePageTest : public YesButtonTest, public ::testing::WithParamInterface<bool> {};

// In both kinds, the yes button must lead to Panel7 with Memo1 holding kLicence and set read-only,
// and with the welcome, reading and progress panels hidden.
TEST_P(LicencePageTest, ShowsTheLicenceTextExactly)
{
    const bool embedded = GetParam();
    const package::Package package = LicencePackage();
    Write(run_, package, embedded);
    run_.Start();
    PressYes(run_);
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel7").has_value());
    EXPECT_EQ(run_.Text(L"Memo1"), kLicence);
    EXPECT_TRUE(GetWindowLongW(run_.Control(L"Memo1"), GWL_STYLE) & ES_READONLY);
    for (const wchar_t* hidden : {L"Panel3", L"Panel9", L"Panel1"})
        EXPECT_FALSE(run_.Visible(hidden)) << hidden;

    const SIZE outer = gui::OuterSize(run_.Form());
    const RECT page = gui::PlaceInParent(run_.Control(L"Panel7"));
    // The page is centred on the form's outer size. For example, an outer width of 800 gives a
    // left edge of 400 - 218 = 182.
    EXPECT_EQ(page.left, outer.cx / 2 - 218);
    EXPECT_EQ(page.top, outer.cy / 2 - 150);
    EXPECT_EQ(run_.Text(L"Label28"), kFullTitle);
    const RECT heading = gui::PlaceInParent(run_.Control(L"Label13"));
    const int headingWidth = heading.right - heading.left;
    // Label28 follows Label13 when the heading is wider than 130. For example, a width of 150 puts
    // Label28 at 160, while a width of 120 puts it at 105.
    EXPECT_EQ(gui::PlaceInParent(run_.Control(L"Label28")).left,
              headingWidth > 130 ? headingWidth + 10 : 105);

    // Once the page is shown, Licencia.txt is no longer in the temporary folder.
    EXPECT_FALSE(Exists(UserTempFolder() / "Licencia.txt"));
    if (embedded) {
        // Only the embedded kind leaves a copy of the data: data.cab.datt must equal the plain
        // data built from the same package.
        EXPECT_EQ(test::ReadBytes(UserTempFolder() / "data.cab.datt"), package::BuildPlainData(package));
    } else {
        EXPECT_FALSE(Exists(UserTempFolder() / "data.cab.datt"));
        EXPECT_FALSE(Exists(UserTempFolder() / "data.cab.dat"));
    }
}

TEST_P(LicencePageTest, IDisagreeDeletesTheTemporaryFilesAndEnds)
{
    const bool embedded = GetParam();
    Write(run_, LicencePackage(), embedded);
    run_.Start();
    PressYes(run_);
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel7").has_value());
    if (embedded) {
        // For the embedded kind, both files must exist before the click, so their absence
        // afterwards shows the click removed them.
        ASSERT_TRUE(Exists(UserTempFolder() / "install.dat"));
        ASSERT_TRUE(Exists(UserTempFolder() / "data.cab.datt"));
    }
    gui::Click(run_.Control(L"Button13"));
    bool ended = false;
    EXPECT_EQ(run_.WaitForSilentEnd(&ended), L"");
    EXPECT_TRUE(ended);
    ExpectNoTemporaryFiles();
    EXPECT_TRUE(Exists(run_.Folder() / "setup.exe"));
    if (!embedded) {
        EXPECT_TRUE(Exists(run_.Folder() / "install.dat"));
        EXPECT_TRUE(Exists(run_.Folder() / "data.cab"));
    }
}

TEST_P(LicencePageTest, IAgreeLeadsToTheProposedFolder)
{
    Write(run_, LicencePackage(), GetParam());
    run_.Start();
    PressYes(run_);
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel7").has_value());
    gui::Click(run_.Control(L"Button12"));
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel4").has_value());
    EXPECT_FALSE(run_.Visible(L"Panel7"));
    EXPECT_FALSE(gui::FindMessageBox(run_.Process()).has_value());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LicencePageTest, ::testing::Bool(),
                         [](const auto& testCase) { return testCase.param ? "Embedded" : "External"; });

// The loop stops at the first line that brings the text to 1,000,000 wide characters or more, so
// the licence is slightly longer than that.
TEST_F(YesButtonTest, ALicenceOfAMegabyteArrivesWhole)
{
    package::Package package = LicencePackage();
    std::wstring licence;
    for (int line = 0; licence.size() < 1000000; ++line)
        licence += L"Řádek " + std::to_wstring(line) + L" licenčního textu, který je dlouhý.\r\n";
    package.licence = Narrow(licence);
    run_.WriteEmbedded(package);
    run_.Start();
    PressYes(run_);
    // This wait allows 60 seconds because the text is large.
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel7", std::chrono::seconds(60)).has_value());
    // EXPECT_EQ would print both megabyte strings on a mismatch. Comparing inside EXPECT_TRUE
    // keeps the failure output short.
    EXPECT_TRUE(run_.Text(L"Memo1") == licence);
}

// name becomes the test name, and value replaces the value of the Lic line in install.dat.
struct LicenceModeCase {
    const char* name;
    const char* value;
};

class LicenceModeTest : public YesButtonTest, public ::testing::WithParamInterface<LicenceModeCase> {};

TEST_P(LicenceModeTest, OnlyTheExactWordShowsTheLicencePage)
{
    const package::Package package = LicencePackage();
    package::EmbeddedOptions options;
    options.description = EditedDescription(package, "Lic", std::string(GetParam().value));
    run_.WriteEmbedded(package, options);
    run_.Start();
    PressYes(run_);
    // Straight on to the proposed folder; the licence is loaded all the same.
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel4").has_value());
    EXPECT_EQ(run_.Text(L"Memo1"), kLicence);
    for (const wchar_t* hidden : {L"Panel7", L"Panel3", L"Panel9", L"Panel1"})
        EXPECT_FALSE(run_.Visible(hidden)) << hidden;
    EXPECT_FALSE(gui::FindMessageBox(run_.Process()).has_value());
    EXPECT_TRUE(run_.Process().Running());
}

INSTANTIATE_TEST_SUITE_P(Values, LicenceModeTest,
                         ::testing::Values(LicenceModeCase{"Capital", "Licencia"},
                                           LicenceModeCase{"TrailingBlank", "licencia "},
                                           LicenceModeCase{"Empty", ""}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// With an empty licence, Panel7 still appears, Memo1 is empty and no Licencia.txt remains.
TEST_F(YesButtonTest, AnEntryAtPositionOneLeavesTheLicenceEmpty)
{
    package::Package package = LicencePackage();
    package.licence.clear();
    run_.WriteEmbedded(package);
    run_.Start();
    PressYes(run_);
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel7").has_value());
    EXPECT_EQ(run_.Text(L"Memo1"), L"");
    EXPECT_FALSE(Exists(UserTempFolder() / "Licencia.txt"));
}

// Renaming the data file away from data.cab makes the run end with the corrupted message and
// leaves none of the temporary files.
TEST_F(YesButtonTest, AnEmbeddedDataFileNotNamedDataCabFailsAtTheLicence)
{
    package::Package package = LicencePackage();
    package.settings.dataFileName = "payload.bin";
    run_.WriteEmbedded(package);
    run_.Start();
    PressYes(run_);
    ExpectEndsWith(run_, L"Installation corrupted!");
    ExpectNoTemporaryFiles();
}

// name is the test name. adrZac0 replaces the AdrZac0 value in install.dat.
struct BadRangeCase {
    const char* name;
    const char* adrZac0;  // nullptr: one past the plain data file's last position + 1
};

class BadLicenceRangeTest : public YesButtonTest, public ::testing::WithParamInterface<BadRangeCase> {};

TEST_P(BadLicenceRangeTest, IsReportedAsCorruptedAfterTheFilesAreDeleted)
{
    const package::Package package = LicencePackage();
    package::EmbeddedOptions options;
    // When adrZac0 is nullptr, the value is derived from the data. For example, plain data of 1000
    // bytes gives "1002".
    const std::string adrZac0 = GetParam().adrZac0
                                    ? GetParam().adrZac0
                                    : std::to_string(package::BuildPlainData(package).size() + 2);
    options.description = EditedDescription(package, "AdrZac0", adrZac0);
    run_.WriteEmbedded(package, options);
    run_.Start();
    PressYes(run_);
    const auto box = gui::WaitForMessageBox(run_.Process());
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, L"Installation corrupted!");
    // The box is already up when install.dat and data.cab.datt are gone, but Licencia.txt is still
    // present. Answering the box then ends setup with no further message.
    EXPECT_FALSE(Exists(UserTempFolder() / "install.dat"));
    EXPECT_FALSE(Exists(UserTempFolder() / "data.cab.datt"));
    EXPECT_TRUE(Exists(UserTempFolder() / "Licencia.txt"));
    gui::AnswerMessageBox(*box);
    bool ended = false;
    EXPECT_EQ(run_.WaitForSilentEnd(&ended), L"");
    EXPECT_TRUE(ended);
}

INSTANTIATE_TEST_SUITE_P(Starts, BadLicenceRangeTest,
                         ::testing::Values(BadRangeCase{"BeyondTheDataFile", "99999999"},
                                           BadRangeCase{"JustPastTheEnd", nullptr},
                                           BadRangeCase{"Negative", "-5"},
                                           BadRangeCase{"Zero", "0"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Task8 says '2' while the edited trailer says '1'. The resulting box names data.cab.datt, and
// setup stays on Panel1 and keeps running with install.dat still present.
TEST_F(YesButtonTest, CompressedDataBeyondTheTrailersMethodShowsTheErrorBox)
{
    package::Package package = LicencePackage();
    package.settings.extraKeys.push_back({"InstalSub", "Task8", "2"});
    package::EmbeddedOptions options;
    options.trailer = EditedTrailer(package, [](auto& fields) { fields.method = '1'; });
    run_.WriteEmbedded(package, options);
    run_.Start();
    PressYes(run_);
    const std::wstring text = AnswerNextBox(run_);
    EXPECT_NE(text.find(L"data.cab.datt"), std::wstring::npos) << text;
    gui::Settle(run_.Form());
    EXPECT_TRUE(run_.Visible(L"Panel1"));
    EXPECT_FALSE(run_.Visible(L"Panel7"));
    EXPECT_TRUE(run_.Process().Running());
    EXPECT_TRUE(Exists(UserTempFolder() / "install.dat"));
}

TEST_F(YesButtonTest, DataCutShortShowsTheErrorBoxOverTheProgressPage)
{
    // The trailer claims data up to past the file's end: install.dat comes out
    // empty, so the stored data is copied and meets the end of the file.
    const package::Package package = LicencePackage();
    package::EmbeddedOptions options;
    // The new end is trailerOffset plus 5400. For example, a trailerOffset of 2000000 becomes
    // "2005400".
    options.trailer = EditedTrailer(package, [](auto& fields) {
        fields.dataEnd = std::to_string(std::stoll(fields.trailerOffset) + 400 + 5000);
    });
    run_.WriteEmbedded(package, options);
    run_.Start();
    PressYes(run_);
    // The error box appears while Panel1 is shown, and setup keeps running after the box is
    // answered.
    EXPECT_EQ(AnswerNextBox(run_), L"Stream read error");
    gui::Settle(run_.Form());
    EXPECT_TRUE(run_.Visible(L"Panel1"));
    EXPECT_TRUE(run_.Process().Running());
}

// With the AdrKon1 line removed, setup stops on the reading page (Panel9) with Label18 at "0" and
// Label16 naming the file it reached. Setup stays open after the box.
TEST_F(YesButtonTest, AMissingPositionShowsTheErrorBoxOverTheReadingPage)
{
    const package::Package package = LicencePackage();
    package::EmbeddedOptions options;
    options.description = EditedDescription(package, "AdrKon1", std::nullopt);
    run_.WriteEmbedded(package, options);
    run_.Start();
    PressYes(run_);
    EXPECT_EQ(AnswerNextBox(run_), L"'' is not a valid integer value");
    gui::Settle(run_.Form());
    EXPECT_TRUE(run_.Visible(L"Panel9"));
    EXPECT_FALSE(run_.Visible(L"Panel3"));
    EXPECT_EQ(run_.Text(L"Label18"), L"0");
    EXPECT_EQ(run_.Text(L"Label16"), L"tagpad.exe...");
    EXPECT_TRUE(run_.Process().Running());
    EXPECT_TRUE(Exists(UserTempFolder() / "install.dat"));
}

TEST_F(YesButtonTest, NoDescriptionInEitherPlaceFails)
{
    run_.WriteEmbedded(LicencePackage());
    run_.Start();
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel3").has_value());
    // install.dat is deleted after the welcome page is up but before yes is pressed, so setup
    // finds a description in neither place.
    fs::remove(UserTempFolder() / "install.dat");
    PressYes(run_);
    ExpectEndsWith(run_, L"Instalation failed!");
}

// method is the character written to both Task8 and, for embedded cases, the trailer. embedded
// chooses which way the package is written.
struct CompressedCase {
    const char* name;
    char method;
    bool embedded;
};

class CompressedDataTest : public YesButtonTest, public ::testing::WithParamInterface<CompressedCase> {};

// The decoders are not wired into the wizard yet: compressed data takes the
// decoding step's failure path.
TEST_P(CompressedDataTest, TakesTheDecodingFailurePath)
{
    const auto& c = GetParam();
    package::Package package = LicencePackage();
    package.settings.extraKeys.push_back({"InstalSub", "Task8", std::string(1, c.method)});
    if (c.embedded) {
        package::EmbeddedOptions options;
        options.trailer = EditedTrailer(package, [&](auto& fields) { fields.method = c.method; });
        run_.WriteEmbedded(package, options);
    } else {
        run_.WriteExternal(package, std::nullopt);
    }
    run_.Start();
    PressYes(run_);
    ExpectEndsWith(run_, L"Installation corrupted!");
    // install.dat remains in the temporary folder only for the embedded cases.
    EXPECT_EQ(Exists(UserTempFolder() / "install.dat"), c.embedded);
}

// The four cases cover both methods for each way of writing the package.
INSTANTIATE_TEST_SUITE_P(Methods, CompressedDataTest,
                         ::testing::Values(CompressedCase{"Lzrw1External", '1', false},
                                           CompressedCase{"PowerArcExternal", '2', false},
                                           CompressedCase{"Lzrw1Embedded", '1', true},
                                           CompressedCase{"PowerArcEmbedded", '2', true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace kovrin::e2e
