// The class library over real windows: designer names, the gauge's published
// state, click dispatch and the default error box for a failing handler.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>

#include "application.h"
#include "button.h"
#include "form.h"
#include "gauge.h"
#include "label.h"
#include "panel.h"

namespace kovrin::ui {
namespace {

// Reads the global atom stored in the window's "DesignName" property and returns its text. It
// gives an empty string if the property is absent or the atom has no name.
std::wstring DesignName(HWND window)
{
    const auto atom = static_cast<ATOM>(reinterpret_cast<uintptr_t>(GetPropW(window, L"DesignName")));
    wchar_t name[256] = {};
    if (atom == 0 || GlobalGetAtomNameW(atom, name, 256) == 0) return {};
    return name;
}

std::wstring Text(HWND window)
{
    wchar_t text[256] = {};
    // The buffer holds 256 wide characters, so longer texts come back cut short.
    SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return text;
}

class ControlsTest : public testing::Test {
protected:
    // Runs once for the whole suite. The title "UiTest" is the caption expected later on the
    // default error box.
    static void SetUpTestSuite()
    {
        Application.Initialize();
        Application.SetTitle("UiTest");
    }
};

TEST_F(ControlsTest, EveryWindowCarriesItsDesignNameUntilItIsDestroyed)
{
    HWND buttonWindow = nullptr;
    {
        TForm form("FormX");
        TPanel panel(&form, "PanelX7");
        TButton button(&panel, "ButtonX3");
        TLabel label(&panel, "LabelX19");
        buttonWindow = button.Handle();
        EXPECT_EQ(DesignName(form.Handle()), L"FormX");
        EXPECT_EQ(DesignName(panel.Handle()), L"PanelX7");
        EXPECT_EQ(DesignName(buttonWindow), L"ButtonX3");
        EXPECT_EQ(DesignName(label.Handle()), L"LabelX19");
        // Sibling controls get different dialog control IDs.
        EXPECT_NE(GetDlgCtrlID(buttonWindow), GetDlgCtrlID(label.Handle()));
    }
    // Once the objects are out of scope, their windows are destroyed and each name atom is
    // deleted, so no global atom is left behind.
    EXPECT_FALSE(IsWindow(buttonWindow));
    for (const wchar_t* name : {L"FormX", L"PanelX7", L"ButtonX3", L"LabelX19"})
        EXPECT_EQ(GlobalFindAtomW(name), 0) << name;
}

TEST_F(ControlsTest, CaptionsReachWindowsAsUnicode)
{
    TForm form("Form1");
    TLabel label(&form, "Label1");
    label.SetCaption("\xC8" "esky");
    // The Windows-1250 byte reaches the window as a Unicode letter, while Caption() returns the
    // original byte string.
    EXPECT_EQ(Text(label.Handle()), L"\u010Cesky");
    EXPECT_EQ(label.Caption(), "\xC8" "esky");
    EXPECT_GT(label.Width(), 0);
}

TEST_F(ControlsTest, GaugePublishesItsPercentAndColour)
{
    TForm form("Form1");
    TGauge gauge(&form, "Gauge1");
    gauge.SetProgress(40);
    gauge.SetForeColor(clRed);
    EXPECT_EQ(Text(gauge.Handle()), L"40%");
    // The colour is published as a COLORREF in the "GaugeColor" property, and clRed matches
    // RGB(255, 0, 0). Progress above 100, such as 150, is shown as 100%.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(GetPropW(gauge.Handle(), L"GaugeColor")), RGB(255, 0, 0));
    gauge.SetProgress(150);
    EXPECT_EQ(Text(gauge.Handle()), L"100%");
}

TEST_F(ControlsTest, ClicksReachTheBoundHandlers)
{
    TForm form("Form1");
    TPanel panel(&form, "Panel12");
    TButton button(&panel, "Button16");
    int buttonClicks = 0;
    int panelClicks = 0;
    button.OnClick = [&](TControl* sender) {
        EXPECT_EQ(sender, &button);
        ++buttonClicks;
    };
    panel.OnClick = [&](TControl*) { ++panelClicks; };
    // A button answers BM_CLICK only on screen.
    form.SetBounds(0, 0, 300, 200);
    panel.SetBounds(0, 0, 200, 100);
    button.SetBounds(10, 10, 75, 25);
    form.Show();
    SendMessageW(button.Handle(), BM_CLICK, 0, 0);
    // A panel also answers BM_CLICK through its OnClick handler. Each handler must fire exactly
    // once, and the button's handler receives the button itself as sender.
    SendMessageW(panel.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(panelClicks, 1);
}

// Answers the first message box of this process and reports its texts.
struct BoxAnswerer {
    // The flag is atomic because both threads use it; caption and text are read only after join.
    std::atomic<bool> done{false};
    std::wstring caption;
    std::wstring text;

    void Run()
    {
        // Polls up to 500 times at 20 ms intervals for a standard dialog box (class "#32770") that
        // runs on another thread. That is the main thread, blocked inside the modal box. It reads
        // the caption and the static text control 0xFFFF, then closes the box with IDOK.
        for (int tries = 0; tries < 500 && !done; ++tries) {
            HWND box = FindWindowW(L"#32770", nullptr);
            if (box && GetWindowThreadProcessId(box, nullptr) != GetCurrentThreadId()) {
                caption = Text(box);
                HWND label = GetDlgItem(box, 0xFFFF);
                if (label) text = Text(label);
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                done = true;
            }
            Sleep(20);
        }
    }
};

TEST_F(ControlsTest, AFailingHandlerShowsTheDefaultErrorBoxAndGoesOn)
{
    TForm form("Form1");
    TButton button(&form, "Button1");
    int after = 0;
    button.OnClick = [](TControl*) { throw std::runtime_error("Disk on fire"); };
    form.SetBounds(0, 0, 300, 200);
    button.SetBounds(10, 10, 75, 25);
    form.Show();
    BoxAnswerer answerer;
    std::thread thread([&] { answerer.Run(); });
    // SendMessageW returns only after the modal error box is closed, which is why the answerer
    // runs on its own thread. Reaching ++after shows that the exception did not escape the click
    // handler.
    SendMessageW(button.Handle(), BM_CLICK, 0, 0);
    ++after;
    thread.join();
    EXPECT_TRUE(answerer.done);
    EXPECT_EQ(answerer.caption, L"UiTest");
    EXPECT_EQ(answerer.text, L"Disk on fire");
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace kovrin::ui
