// Takes a screenshot of every page of setup that can be reached, in each
// language, for a person to look at.
//   setup_screenshots pages FOLDER         sample packages of the setup under test
//   setup_screenshots demo PACKAGE FOLDER  a package built elsewhere, then installed
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "gui_driver.h"
#include "setup_session.h"

namespace {
namespace fs = std::filesystem;
using namespace kovrin;
using namespace std::chrono_literals;

// Set by main before any screenshot is taken.
fs::path g_folder;

void Shoot(HWND form, const std::string& name)
{
    gui::Settle(form);
    // The extra pump lets painting finish after the form settles.
    gui::Pump(300ms);
    const fs::path file = g_folder / (name + ".bmp");
    // A failed screenshot is only reported; the tour goes on.
    if (!gui::SaveScreenshot(file))
        std::fprintf(stderr, "no screenshot %s\n", file.string().c_str());
}

void EndRun(gui::Process& process, HWND form)
{
    // Asks the form to close as the system menu would, then waits for the process.
    PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    process.WaitForExit();
}

// "Česky" becomes "cesky": file names stay plain ASCII.
std::string AsciiName(const std::wstring& text)
{
    std::string name;
    for (wchar_t c : text) {
        if (c == L'\u010C' || c == L'\u010D')
            c = L'c';
        // Other non-ASCII characters become "_", so "Slovenčina" gives "slovencina".
        name += c < 128 ? char(std::tolower(int(c))) : '_';
    }
    return name;
}

// Picks language item `item` on the language page, when there is one.
bool ChooseLanguage(HWND form, int item)
{
    const auto list = gui::FindControl(form, L"ListBox1");
    // The language page counts only when Panel10 is visible.
    if (!list || !gui::Visible(gui::Control(form, L"Panel10")))
        return false;
    gui::SelectListItem(*list, item);
    gui::Click(gui::Control(form, L"Button16"));
    // True only when the welcome page follows the choice.
    return gui::WaitForVisible(form, L"Panel3").has_value();
}

// Runs program once per offered language: the first page, then each welcome page.
void TourPackage(const fs::path& program, const fs::path& currentFolder, const std::string& prefix)
{
    // Starts at one run. Once a language page is seen, the list length sets how many runs follow,
    // one per language.
    int items = 1;
    for (int item = 0; item < items; ++item) {
        gui::Process process(program, currentFolder);
        const auto form = gui::WaitForForm(process);
        if (!form) {
            std::fprintf(stderr, "%s: no main form\n", prefix.c_str());
            return;
        }
        gui::Pump(300ms);
        const auto list = gui::FindControl(*form, L"ListBox1");
        const bool languagePage = list && gui::Visible(gui::Control(*form, L"Panel10"));
        if (languagePage) {
            items = int(gui::ListItems(*list).size());
            // The language page is shot only on the first run.
            if (item == 0)
                Shoot(*form, prefix + "-language-page");
            const std::string language = AsciiName(gui::ListItems(*list)[size_t(item)]);
            if (ChooseLanguage(*form, item))
                Shoot(*form, prefix + "-welcome-" + language);
        } else {
            // Without a language page, the welcome page is shot once.
            gui::WaitForVisible(*form, L"Panel3");
            Shoot(*form, prefix + "-welcome");
        }
        EndRun(process, *form);
    }
}

// Installs the package for real into its proposed folder, in the first
// language offered, shooting the pages on the way and the closing message.
void InstallPackage(const fs::path& program, const fs::path& currentFolder)
{
    gui::Process process(program, currentFolder);
    const auto form = gui::WaitForForm(process);
    if (!form) {
        std::fprintf(stderr, "install: no main form\n");
        return;
    }
    gui::Pump(300ms);
    // Returns false when there is no language page, and the welcome wait below still applies.
    ChooseLanguage(*form, 0);
    gui::WaitForVisible(*form, L"Panel3");
    gui::Click(gui::Control(*form, L"Button3"));
    // The licence wait is shortened to 5 s, so packages without a licence page go straight on.
    if (gui::WaitForVisible(*form, L"Panel7", 5000ms)) {
        Shoot(*form, "install-licence");
        gui::Click(gui::Control(*form, L"Button12"));
    }
    if (!gui::WaitForVisible(*form, L"Panel4")) {
        std::fprintf(stderr, "install: the proposed-folder page never came\n");
        EndRun(process, *form);
        return;
    }
    Shoot(*form, "install-folder");
    gui::Click(gui::Control(*form, L"Button5"));
    // Installing can take long, so the result box is awaited for up to two minutes.
    if (const auto box = gui::WaitForMessageBox(process, 120000ms)) {
        Shoot(box->window, "install-result");
        std::printf("setup said: %ls\n", box->text.c_str());
        gui::AnswerMessageBox(*box);
    }
    process.WaitForExit();
}

void ShootCorruptedMessage()
{
    e2e::SetupRun run;
    const package::Package package = e2e::SamplePackage("1", "1", "1");
    package::EmbeddedOptions options;
    // Clearing the data start in the trailer makes setup report a corrupted package.
    options.trailer = e2e::EditedTrailer(package, [](auto& fields) { fields.dataStart.clear(); });
    run.WriteEmbedded(package, options);
    run.Start();
    if (const auto box = gui::WaitForMessageBox(run.Process())) {
        Shoot(box->window, "corrupted-message");
        gui::AnswerMessageBox(*box);
    }
    run.Process().WaitForExit();
}

void ShootSamplePages()
{
    struct Offer {
        const char* name;
        const char *sk, *cz, *en;
    };
    // Each offer sets the Slovak, Czech and English flags: all three, then each one alone.
    for (const Offer& offer : {Offer{"three-languages", "1", "1", "1"}, Offer{"english", "0", "0", "1"},
                               Offer{"slovak", "1", "0", "0"}, Offer{"czech", "0", "1", "0"}}) {
        e2e::SetupRun run;
        run.WriteEmbedded(e2e::SamplePackage(offer.sk, offer.cz, offer.en));
        TourPackage(run.Folder() / "setup.exe", run.Folder(), offer.name);
    }
    ShootCorruptedMessage();
}

}  // namespace

int main(int argc, char** argv)
{
    // Empty when no argument is given, so the usage text follows.
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        // Argument counts must match exactly; anything else falls through to the usage message.
        if (mode == "pages" && argc == 3) {
            g_folder = argv[2];
            ShootSamplePages();
            return 0;
        }
        if (mode == "demo" && argc == 4) {
            g_folder = argv[3];
            const fs::path package = argv[2];
            // The demo runs in the package's own folder: first the language tour, then a real
            // installation.
            TourPackage(package, package.parent_path(), "demo");
            InstallPackage(package, package.parent_path());
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "setup_screenshots: %s\n", e.what());
        // Exceptions give 1, while wrong arguments give 2.
        return 1;
    }
    std::fprintf(stderr, "usage: setup_screenshots pages FOLDER | demo PACKAGE FOLDER\n");
    return 2;
}
