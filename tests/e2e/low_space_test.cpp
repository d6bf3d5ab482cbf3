// The proposed-folder page's free-space check when the drive is too small:
// the low-space page over the page, the gauges in their low-space form, and
// its "Ok".
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

#include "install_session.h"

namespace kovrin::e2e {
namespace {
namespace fs = std::filesystem;

// Gauge colour expected in the low-space form; kBlue is the colour after "Ok".
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

struct DriveC {
    int64_t free = 0;
    int64_t total = 0;
};

DriveC MeasureDriveC()
{
    ULARGE_INTEGER available{}, total{}, free{};
    if (!GetDiskFreeSpaceExW(L"C:\\", &available, &total, &free))
        throw std::runtime_error("drive C cannot be measured");
    // Uses the bytes available to the caller, not the drive's total free bytes.
    return {int64_t(available.QuadPart), int64_t(total.QuadPart)};
}

COLORREF GaugeColor(HWND gauge)
{
    // The colour is stored as a handle-sized window property and read back as an integer.
    return COLORREF(reinterpret_cast<uintptr_t>(GetPropW(gauge, L"GaugeColor")));
}

struct LowSpaceCase {
    const char* name;
    const char* requiredMB;  // nullptr: 100 MB more than drive C has free
    bool showGauges;         // the low-space form shows the gauges either way
};

void PrintTo(const LowSpaceCase& c, std::ostream* out) { *out << c.name; }

std::string RequiredMB(const LowSpaceCase& c)
{
    if (c.requiredMB)
        return c.requiredMB;
    // Whole megabytes free plus 100: 5,300,000,000 bytes free gives "5400".
    return std::to_string(MeasureDriveC().free / 1000000 + 100);
}

class LowSpaceTest : public InstallTest, public ::testing::WithParamInterface<LowSpaceCase> {};

TEST_P(LowSpaceTest, ShowsTheRequirementAndInstallsNothing)
{
    package::Package package = OwnPackage(std::string("Low ") + GetParam().name);
    package.settings.requiredMB = RequiredMB(GetParam());
    package.settings.showGauges = GetParam().showGauges;
    Write(package, true);
    ReachDirectoryPage();
    if (HasFatalFailure()) return;
    PressAccept();
    ASSERT_TRUE(gui::WaitForVisible(run_.Form(), L"Panel8").has_value());
    gui::Settle(run_.Form());

    // The shown requirement is the megabytes times 1,000,000 plus the plain data size: "99999999"
    // gives 99,999,999,000,000 plus that size.
    const int64_t required = std::stoll(package_.settings.requiredMB) * 1000000 +
                             int64_t(package::BuildPlainData(package_).size());
    EXPECT_EQ(run_.Text(L"Label15"), std::to_wstring(required) + L" B");
    EXPECT_EQ(run_.Text(L"Label14"), L"Not enough space for installation. Requested is:");
    const SIZE outer = gui::OuterSize(run_.Form());
    const RECT page = gui::PlaceInParent(run_.Control(L"Panel8"));
    // The low-space page is centred: its corner lies 153 and 60 pixels up-left of the form's
    // centre.
    EXPECT_EQ(page.left, outer.cx / 2 - 153);
    EXPECT_EQ(page.top, outer.cy / 2 - 60);
    // The folder page stays open beneath the low-space page.
    EXPECT_TRUE(run_.Visible(L"Panel4"));

    for (const wchar_t* shown : {L"Panel6", L"Gauge1", L"Image2"})
        EXPECT_TRUE(run_.Visible(shown)) << shown;
    for (const wchar_t* hidden : {L"Gauge2", L"Image3"})
        EXPECT_FALSE(run_.Visible(hidden)) << hidden;
    const RECT gauges = gui::PlaceInParent(run_.Control(L"Panel6"));
    EXPECT_EQ(gauges.left, 30);
    EXPECT_EQ(gauges.top, outer.cy - 270);
    EXPECT_EQ(gui::OuterSize(run_.Control(L"Panel6")).cx, 58);
    EXPECT_EQ(gui::OuterSize(run_.Control(L"GroupBox6")).cx, 48);
    const HWND gauge = run_.Control(L"Gauge1");
    EXPECT_EQ(GaugeColor(gauge), kRed);
    const DriveC drive = MeasureDriveC();
    // Used percentage from the same available and total bytes: 20 GB free of 80 GB gives 75.
    const double used = 100.0 - double(drive.free) / double(drive.total) * 100.0;
    const std::wstring shownUsed = gui::Text(gauge);
    EXPECT_NEAR(std::stod(shownUsed.substr(0, shownUsed.find(L'%'))), used, 1.0) << shownUsed;

    // The check shows no message box and creates no install folder.
    EXPECT_FALSE(gui::FindMessageBox(run_.Process()).has_value());
    EXPECT_FALSE(Exists(InstallFolder(package_)));

    // "Ok" closes the page and resets the gauge to blue "0%", while setup stays on the folder
    // page.
    gui::Click(run_.Control(L"Button14"));
    gui::Settle(run_.Form());
    EXPECT_FALSE(run_.Visible(L"Panel8"));
    EXPECT_FALSE(run_.Visible(L"Panel6"));
    EXPECT_EQ(GaugeColor(gauge), kBlue);
    EXPECT_EQ(gui::Text(gauge), L"0%");
    EXPECT_TRUE(run_.Visible(L"Panel4"));
    EXPECT_TRUE(run_.Process().Running());
    EXPECT_FALSE(Exists(InstallFolder(package_)));

    // Ends setup from the folder page; no message box may follow.
    gui::Click(run_.Control(L"Button11"));
    bool ended = false;
    EXPECT_EQ(run_.WaitForSilentEnd(&ended), L"");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(Exists(InstallFolder(package_)));
    ExpectNoTemporaryFiles();
}

// The same checks run for a need far beyond any drive with gauges off and one 100 MB beyond the
// free space with gauges on.
INSTANTIATE_TEST_SUITE_P(Requirements, LowSpaceTest,
                         ::testing::Values(LowSpaceCase{"FarBeyondAnyDrive", "99999999", false},
                                           LowSpaceCase{"JustBeyondTheFreeSpace", nullptr, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace kovrin::e2e
