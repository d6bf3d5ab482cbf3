// setup's first pages through its real windows: the language choice, the
// welcome page in each language, the cancel controls and page placement.
#include <filesystem>
#include <vector>

#include "setup_session.h"

namespace kovrin::e2e {
namespace {
namespace fs = std::filesystem;
using Strings = std::vector<std::wstring>;

// These are the sample title cut to its first 30 characters and the description cut to its first
// 60, as the welcome page labels show them.
const std::wstring kTitle30 = L"Pemvik HTML Editor for Windows";
const std::wstring kText60 = L"A small editor for web pages, with tag snippets and a tag li";

// These are the welcome page texts in one language. creditHasAddress says whether the credit line
// carries a bracketed part after the fixed text.
struct WelcomeTexts {
    const wchar_t* question;
    const wchar_t* yes;
    const wchar_t* no;
    const wchar_t* frame;
    const wchar_t* credit;  // Slovak and Czech add " [address]"
    bool creditHasAddress;
};

// The texts are compared exactly, including the two spaces on each side of the frame caption.
const WelcomeTexts kEnglish{L"Do you want to install software:", L"Yes", L"No",
                            L"  Software installation guide  ",
                            L"This instalation package was created by program Kovrin", false};
const WelcomeTexts kSlovak{L"Chcete nainštalovať software:", L"Áno", L"Nie",
                           L"  Sprievodca inštaláciou softwaru  ",
                           L"Tento inštalačný balík bol vytvorený programom Kovrin", true};
const WelcomeTexts kCzech{L"Chcete nainstalovat software:", L"Ano", L"Ne",
                          L"  Průvodce instalací softwaru  ",
                          L"Tento instalační balík byl vytvořen programem Kovrin", true};

void ExpectCreditLine(SetupRun& run, const WelcomeTexts& texts)
{
    // An ASSERT in a void helper returns only from this helper. The caller's checks after
    // ExpectCreditLine still run after a failure.
    ASSERT_TRUE(run.Visible(L"Label11"));
    const std::wstring credit = run.Text(L"Label11");
    if (!texts.creditHasAddress) {
        EXPECT_EQ(credit, texts.credit);
        return;
    }
    // The bracketed part itself is not compared. Only the opening " [", at least one character
    // inside and the closing bracket are checked. For a prefix of length n, the credit needs at
    // least n + 2 characters.
    const std::wstring prefix = std::wstring(texts.credit) + L" [";
    EXPECT_EQ(credit.substr(0, prefix.size()), prefix) << "credit line: " << credit;
    EXPECT_GT(credit.size(), prefix.size() + 1);
    EXPECT_EQ(credit.back(), L']');
}

void ExpectWelcome(SetupRun& run, const WelcomeTexts& texts)
{
    // Panel3 shown and Panel10 hidden together tell the welcome page apart from the language page.
    ASSERT_TRUE(gui::WaitForVisible(run.Form(), L"Panel3").has_value());
    EXPECT_FALSE(run.Visible(L"Panel10"));
    EXPECT_EQ(run.Text(L"Label6"), texts.question);
    EXPECT_EQ(run.Text(L"Button3"), texts.yes);
    EXPECT_EQ(run.Text(L"Button4"), texts.no);
    EXPECT_EQ(run.Text(L"GroupBox3"), texts.frame);
    // Label3 and Label7 both carry the shortened title, and Label19 carries the shortened
    // description.
    EXPECT_EQ(run.Text(L"Label3"), kTitle30);
    EXPECT_EQ(run.Text(L"Label7"), kTitle30);
    EXPECT_EQ(run.Text(L"Label19"), kText60);
    ExpectCreditLine(run, texts);
}

void ExpectLanguagePage(SetupRun& run)
{
    // On the language page, both the welcome page and the credit line must stay hidden.
    ASSERT_TRUE(gui::WaitForVisible(run.Form(), L"Panel10").has_value());
    EXPECT_FALSE(run.Visible(L"Panel3"));
    EXPECT_FALSE(run.Visible(L"Label11"));
}

// sk, cz and en go to SamplePackage, where nullopt leaves the key out. texts are the welcome texts
// expected for that combination.
struct SingleLanguageCase {
    const char* name;
    std::optional<std::string> sk, cz, en;
    const WelcomeTexts* texts;
};

class SingleLanguageTest : public SetupTest,
                           public ::testing::WithParamInterface<SingleLanguageCase> {};

TEST_P(SingleLanguageTest, ShowsTheWelcomePageAtOnce)
{
    const auto& c = GetParam();
    run_.WriteEmbedded(SamplePackage(c.sk, c.cz, c.en));
    run_.Start();
    // A single language, or none, skips the language page, and the welcome page appears at once in
    // that language.
    ExpectWelcome(run_, *c.texts);
    // The form caption is the same text whatever language the pages show.
    EXPECT_EQ(gui::Text(run_.Form()), L"Kovrin Setup");
}

// Only the exact value "1" counts as offered. "yes", "01" and " 1" fall back to English like all
// "0", and "2" beside a Czech "1" still gives Czech.
INSTANTIATE_TEST_SUITE_P(
    Offers, SingleLanguageTest,
    ::testing::Values(SingleLanguageCase{"None", "0", "0", "0", &kEnglish},
                      SingleLanguageCase{"NoSection", std::nullopt, std::nullopt, std::nullopt, &kEnglish},
                      SingleLanguageCase{"OtherValues", "yes", "01", " 1", &kEnglish},
                      SingleLanguageCase{"English", "0", "0", "1", &kEnglish},
                      SingleLanguageCase{"Slovak", "1", "0", "0", &kSlovak},
                      SingleLanguageCase{"Czech", "0", "1", "0", &kCzech},
                      SingleLanguageCase{"CzechBesideOtherValue", "2", "1", "0", &kCzech}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// items is the exact order expected in ListBox1.
struct ChoiceCase {
    const char* name;
    std::optional<std::string> sk, cz, en;
    Strings items;
};

class LanguagePageTest : public SetupTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguagePageTest, ListsTheOfferedLanguagesInOrder)
{
    const auto& c = GetParam();
    run_.WriteEmbedded(SamplePackage(c.sk, c.cz, c.en));
    run_.Start();
    ExpectLanguagePage(run_);
    EXPECT_EQ(gui::ListItems(run_.Control(L"ListBox1")), c.items);
    // LB_GETCURSEL returns LB_ERR when nothing is selected, so the list must start with no choice
    // made.
    EXPECT_EQ(SendMessageW(run_.Control(L"ListBox1"), LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(run_.Text(L"Label30"), L"Language:");
    EXPECT_EQ(run_.Text(L"Button16"), L"Ok");
}

// The expected lists put English first whenever it is offered, then Slovak, then Czech.
INSTANTIATE_TEST_SUITE_P(Offers, LanguagePageTest,
                         ::testing::Values(ChoiceCase{"All", "1", "1", "1", {L"English", L"Slovensky", L"Česky"}},
                                           ChoiceCase{"SlovakCzech", "1", "1", "0", {L"Slovensky", L"Česky"}},
                                           ChoiceCase{"CzechEnglish", "0", "1", "1", {L"English", L"Česky"}},
                                           ChoiceCase{"SlovakEnglish", "1", std::nullopt, "1",
                                                      {L"English", L"Slovensky"}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

using LanguageChoiceTest = SetupTest;

TEST_F(LanguageChoiceTest, OkOrEnterWithoutSelectionDoNothing)
{
    run_.WriteEmbedded(SamplePackage("1", "1", "1"));
    run_.Start();
    ExpectLanguagePage(run_);
    // With nothing selected, neither Ok nor Enter has a language to apply, so the page stays and
    // no message box may appear.
    gui::Click(run_.Control(L"Button16"));
    gui::Settle(run_.Form());
    ExpectLanguagePage(run_);
    gui::SendChar(run_.Control(L"ListBox1"), L'\r');
    gui::Settle(run_.Form());
    ExpectLanguagePage(run_);
    EXPECT_FALSE(gui::FindMessageBox(run_.Process()).has_value());
}

TEST_F(LanguageChoiceTest, OtherKeysOnlyMoveTheSelection)
{
    run_.WriteEmbedded(SamplePackage("1", "1", "1"));
    run_.Start();
    ExpectLanguagePage(run_);
    const HWND list = run_.Control(L"ListBox1");
    // From item 0, the down arrow moves to 1. The letter a matches no item and neither picks nor
    // moves, so the selection ends on 1.
    gui::SelectListItem(list, 0);
    gui::SendKey(list, VK_DOWN);
    gui::SendChar(list, L'a');
    gui::Settle(run_.Form());
    ExpectLanguagePage(run_);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 1);
}

// item is the list index to select. byEnter picks Enter in the list over a click on Ok.
struct PickCase {
    const char* name;
    int item;
    bool byEnter;
    const WelcomeTexts* texts;
};

class LanguagePickTest : public SetupTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(LanguagePickTest, AppliesTheChosenLanguage)
{
    run_.WriteEmbedded(SamplePackage("1", "1", "1"));
    run_.Start();
    ExpectLanguagePage(run_);
    const HWND list = run_.Control(L"ListBox1");
    // Index 0 is English, 1 Slovak and 2 Czech, in the order LanguagePageTest checks when all
    // three are offered.
    gui::SelectListItem(list, GetParam().item);
    gui::Settle(run_.Form());
    if (GetParam().byEnter)
        gui::SendChar(list, L'\r');
    else
        gui::Click(run_.Control(L"Button16"));
    ExpectWelcome(run_, *GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(Choices, LanguagePickTest,
                         ::testing::Values(PickCase{"CzechByOk", 2, false, &kCzech},
                                           PickCase{"CzechByEnter", 2, true, &kCzech},
                                           PickCase{"SlovakByOk", 1, false, &kSlovak},
                                           PickCase{"EnglishByEnter", 0, true, &kEnglish}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// control is the design name to click. realMouse uses gui::MouseClick instead of gui::Click.
struct CancelCase {
    const char* name;
    bool languagePage;  // three languages offered, else English only
    const wchar_t* control;
    bool realMouse = false;
};

class CancelTest : public SetupTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, DeletesTheTemporaryFilesWithoutAQuestion)
{
    const auto& c = GetParam();
    run_.WriteEmbedded(c.languagePage ? SamplePackage("1", "1", "1") : SamplePackage("0", "0", "1"));
    run_.Start();
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), c.languagePage ? L"Panel10" : L"Panel3"));
    // Both start-up files must exist before the click, so their absence afterwards shows the
    // cancel removed them.
    ASSERT_TRUE(Exists(UserTempFolder() / "install.dat"));
    ASSERT_TRUE(Exists(UserTempFolder() / "data.cab.datt"));
    gui::Settle(run_.Form());
    if (c.realMouse)
        gui::MouseClick(run_.Control(c.control));
    else
        gui::Click(run_.Control(c.control));
    bool ended = false;
    // No confirmation box may appear, so the collected text must be empty.
    EXPECT_EQ(run_.WaitForSilentEnd(&ended), L"");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(Exists(UserTempFolder() / "install.dat"));
    EXPECT_FALSE(Exists(UserTempFolder() / "data.cab.datt"));
}

// Panel12 and its picture Image8 are the exit controls on the language page. Button4 is No on the
// welcome page.
INSTANTIATE_TEST_SUITE_P(Controls, CancelTest,
                         ::testing::Values(CancelCase{"LanguageExit", true, L"Panel12"},
                                           CancelCase{"LanguageExitPicture", true, L"Image8", true},
                                           CancelCase{"WelcomeNo", false, L"Button4"},
                                           CancelCase{"WelcomeNoByMouse", false, L"Button4", true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(LanguageChoiceTest, WelcomeNoAfterAChoiceDeletesTheTemporaryFiles)
{
    run_.WriteEmbedded(SamplePackage("1", "1", "1"));
    run_.Start();
    ExpectLanguagePage(run_);
    gui::SelectListItem(run_.Control(L"ListBox1"), 1);
    gui::Click(run_.Control(L"Button16"));
    // A language chosen first does not change the cancel: No on the Slovak welcome page still
    // removes both files.
    ExpectWelcome(run_, kSlovak);
    gui::Click(run_.Control(L"Button4"));
    bool ended = false;
    EXPECT_EQ(run_.WaitForSilentEnd(&ended), L"");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(Exists(UserTempFolder() / "install.dat"));
    EXPECT_FALSE(Exists(UserTempFolder() / "data.cab.datt"));
}

TEST_F(LanguageChoiceTest, WelcomeNoLeavesAnExternalPackageInPlace)
{
    // install.dat and data.cab lie in the program's folder and must survive the No answer, unlike
    // the temporary copies of an embedded package.
    run_.WriteExternal(SamplePackage("0", "0", "1"), std::nullopt);
    run_.Start();
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel3"));
    gui::Click(run_.Control(L"Button4"));
    bool ended = false;
    EXPECT_EQ(run_.WaitForSilentEnd(&ended), L"");
    EXPECT_TRUE(ended);
    EXPECT_TRUE(Exists(run_.Folder() / "install.dat"));
    EXPECT_TRUE(Exists(run_.Folder() / "data.cab"));
}

// true offers three languages and so starts on the language page. false offers English only and
// starts on the welcome page.
class CloseBoxTest : public SetupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CloseBoxTest, EndsAndLeavesTheTemporaryFiles)
{
    run_.WriteEmbedded(GetParam() ? SamplePackage("1", "1", "1") : SamplePackage("0", "0", "1"));
    run_.Start();
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), GetParam() ? L"Panel10" : L"Panel3"));
    // Posting SC_CLOSE acts like the window's close box. Unlike Panel12 or No, this way of ending
    // leaves both start-up files behind.
    PostMessageW(run_.Form(), WM_SYSCOMMAND, SC_CLOSE, 0);
    bool ended = false;
    EXPECT_EQ(run_.WaitForSilentEnd(&ended), L"");
    EXPECT_TRUE(ended);
    EXPECT_TRUE(Exists(UserTempFolder() / "install.dat"));
    EXPECT_TRUE(Exists(UserTempFolder() / "data.cab.datt"));
}

INSTANTIATE_TEST_SUITE_P(Pages, CloseBoxTest, ::testing::Bool(),
                         [](const auto& testCase) { return testCase.param ? "LanguagePage" : "WelcomePage"; });

// This is the expected rectangle of a page, measured from the centre of the form's outer size.
struct Placement {
    const wchar_t* page;
    int dx, dy;  // from half the form's outer size
    int width, height;
};

// The pages that are placed before the first one is shown.
const Placement kPlacedAtStart[] = {
    {L"Panel10", -89, -93, 177, 177}, {L"Panel3", -224, -75, 449, 130},
    {L"Panel9", -200, -30, 400, 41},  {L"Panel1", -180, -57, 361, 113},
    {L"Panel4", -216, -60, 433, 120},
};

void ExpectPlacement(SetupRun& run, const Placement& p)
{
    const SIZE outer = gui::OuterSize(run.Form());
    const RECT rect = gui::PlaceInParent(run.Control(p.page));
    // For example, an outer width of 600 puts Panel10 at left 300 - 89 = 211. Integer halving
    // drops the half pixel of an odd size.
    EXPECT_EQ(rect.left, outer.cx / 2 + p.dx) << p.page;
    EXPECT_EQ(rect.top, outer.cy / 2 + p.dy) << p.page;
    EXPECT_EQ(rect.right - rect.left, p.width) << p.page;
    EXPECT_EQ(rect.bottom - rect.top, p.height) << p.page;
}

TEST_F(LanguageChoiceTest, PagesLieAtTheirOffsetsFromTheCentre)
{
    run_.WriteEmbedded(SamplePackage("1", "1", "1"));
    run_.Start();
    ExpectLanguagePage(run_);
    for (const auto& placement : kPlacedAtStart)
        ExpectPlacement(run_, placement);
    const SIZE outer = gui::OuterSize(run_.Form());
    const RECT gauges = gui::PlaceInParent(run_.Control(L"Panel6"));
    // Panel6 is placed from the edges rather than the centre: 30 from the left and 270 above the
    // outer bottom.
    EXPECT_EQ(gauges.left, 30);
    EXPECT_EQ(gauges.top, outer.cy - 270);

    gui::SelectListItem(run_.Control(L"ListBox1"), 0);
    gui::Click(run_.Control(L"Button16"));
    ExpectWelcome(run_, kEnglish);
    // After choosing English, Panel3 keeps the place it got at start, and the credit line sits 30
    // from the left and 80 above the outer bottom.
    ExpectPlacement(run_, kPlacedAtStart[1]);
    const RECT credit = gui::PlaceInParent(run_.Control(L"Label11"));
    EXPECT_EQ(credit.left, 30);
    EXPECT_EQ(credit.top, outer.cy - 80);
}

// This is a control's expected place within its parent window, along with the design name that
// parent must have.
struct ControlPlace {
    const wchar_t* control;
    const wchar_t* parent;
    int left, top, width, height;  // width 0: sized by its text, not checked
};

// These are checked while the language page shows, so the welcome page controls are measured while
// hidden.
const ControlPlace kFirstPageControls[] = {
    {L"Label30", L"Panel10", 8, 2, 0, 0},         {L"ListBox1", L"Panel10", 8, 18, 161, 122},
    {L"Button16", L"Panel10", 48, 147, 75, 25},   {L"Panel12", L"Panel10", 155, 145, 15, 15},
    {L"Image8", L"Panel12", 0, 0, 15, 16},        {L"GroupBox3", L"Panel3", 8, 6, 433, 113},
    {L"Image5", L"GroupBox3", 16, 20, 100, 95},   {L"Label6", L"GroupBox3", 122, 16, 0, 0},
    {L"Label7", L"GroupBox3", 122, 43, 0, 0},     {L"Button4", L"GroupBox3", 144, 80, 75, 25},
    {L"Button3", L"GroupBox3", 232, 80, 75, 25},
};

TEST_F(LanguageChoiceTest, FirstPagesHoldTheirControlsInPlace)
{
    run_.WriteEmbedded(SamplePackage("1", "1", "1"));
    run_.Start();
    ExpectLanguagePage(run_);
    for (const auto& c : kFirstPageControls) {
        const HWND control = run_.Control(c.control);
        // The parent check confirms the nesting, for example Image8 inside Panel12 inside Panel10.
        EXPECT_EQ(gui::DesignName(GetParent(control)), c.parent) << c.control;
        const RECT rect = gui::PlaceInParent(control);
        EXPECT_EQ(rect.left, c.left) << c.control;
        EXPECT_EQ(rect.top, c.top) << c.control;
        // A zero width marks a label sized by its text, whose width and height are skipped.
        if (c.width != 0) {
            EXPECT_EQ(rect.right - rect.left, c.width) << c.control;
            EXPECT_EQ(rect.bottom - rect.top, c.height) << c.control;
        }
    }
}

}  // namespace
}  // namespace kovrin::e2e
