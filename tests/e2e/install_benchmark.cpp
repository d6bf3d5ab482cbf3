// How long setup takes to install a 200 MB stored package into the proposed
// folder, from "I agree with placement" to the success message, beside the
// platform's own copy of the same bytes under the same Wine.
//   tools/wine-session /work/main/build-bench-win64 wine /work/main/build-bench-win64/tests/e2e/setup_install_benchmark.exe
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "setup_session.h"
#include "wide_text.h"

namespace {
namespace fs = std::filesystem;
using namespace kovrin;
using namespace std::chrono_literals;
using e2e::Seconds;

// Five runs; Report takes the median, which is the third of the sorted times.
constexpr int kRuns = 5;
// 100 MiB per entry, so 209715200 bytes in all.
constexpr size_t kEntrySize = 100u * 1024u * 1024u;
constexpr const char* kDefaultDir = "kovrin-install-benchmark\\";

// Two program files of 100 MB each; an external package, so that what is
// timed is the installation alone and not the copy of embedded data.
package::Package BenchmarkPackage()
{
    package::Package package = e2e::SamplePackage("0", "0", "1");
    package.settings.defaultDir = kDefaultDir;
    package.settings.english = "1";
    package.settings.showGauges = true;
    package.entries = {{"first.bin", e2e::Filler(kEntrySize)}, {"second.bin", e2e::Filler(kEntrySize)}};
    return package;
}

// The proposed folder on drive C, which each run clears both before and after installing.
const fs::path kInstallFolder = fs::path("C:\\") / kDefaultDir;

HWND WaitForPage(const gui::Process& process, HWND form, const wchar_t* page)
{
    // A message box at this point means setup stopped early, and its text becomes the error.
    if (auto box = gui::FindMessageBox(process)) throw std::runtime_error("setup said: " + Narrow(box->text));
    const auto shown = gui::WaitForVisible(form, page);
    if (!shown) throw std::runtime_error("setup never showed its page " + Narrow(page));
    gui::Settle(form);
    return *shown;
}

Seconds TimeInstallation(const fs::path& folder)
{
    std::error_code ignored;
    // Errors are ignored because the folder need not exist yet.
    fs::remove_all(kInstallFolder, ignored);
    gui::Process process(folder / "setup.exe", folder);
    const auto form = gui::WaitForForm(process);
    if (!form) {
        const auto box = gui::FindMessageBox(process);
        // A zero wait only asks whether setup has already ended, and with which code, for the
        // error message.
        const auto code = process.WaitForExit(gui::Milliseconds(0));
        throw std::runtime_error("setup showed no main form" + (box ? ": " + Narrow(box->text) : std::string()) +
                                 (code ? " and ended with " + std::to_string(*code) : std::string()));
    }
    WaitForPage(process, *form, L"Panel3");
    gui::Click(gui::Control(*form, L"Button3"));
    WaitForPage(process, *form, L"Panel4");

    // Only the time from the click on Button5 to the first message box is measured, which leaves
    // out starting setup and the earlier pages. The wait allows up to 600000 ms, ten minutes.
    const auto start = e2e::BenchClock::now();
    gui::Click(gui::Control(*form, L"Button5"));
    const auto box = gui::WaitForMessageBox(process, gui::Milliseconds(600000));
    const Seconds elapsed = e2e::BenchClock::now() - start;
    if (!box) throw std::runtime_error("setup never ended its installation");
    // Any message other than success fails the benchmark instead of being counted as a time.
    if (box->text != L"Setup completed successfully") throw std::runtime_error("setup said: " + Narrow(box->text));
    gui::AnswerMessageBox(*box);
    if (!process.WaitForExit(30s)) throw std::runtime_error("setup did not end after its success message");
    // file_size throws if the second entry is missing, and a wrong size is reported as incomplete,
    // so only a whole install counts.
    if (fs::file_size(kInstallFolder / "second.bin") != kEntrySize) throw std::runtime_error("the install is incomplete");
    fs::remove_all(kInstallFolder, ignored);
    return elapsed;
}

void Run()
{
    test::ScratchDir folder;
    const package::Package package = BenchmarkPackage();
    // setup and the external package share one scratch folder, since an external package's data is
    // found in the folder setup starts in.
    fs::copy_file(e2e::SetupProgram(), folder.Path() / "setup.exe");
    package::WriteExternalPackage(folder.Path(), folder.Path(), package);
    const fs::path dataFile = folder.Path() / package.settings.dataFileName;
    const size_t bytes = 2 * kEntrySize;
    std::printf("external stored package, %zu bytes in two entries, %d runs each\n", bytes, kRuns);

    std::vector<Seconds> installs;
    std::vector<Seconds> copies;
    // Each run times one installation, then one copy of the data file into the user's temporary
    // folder.
    for (int run = 0; run < kRuns; ++run) {
        installs.push_back(TimeInstallation(folder.Path()));
        copies.push_back(e2e::TimeCopyFile(dataFile, e2e::UserTempFolder() / "copy-benchmark.dat"));
    }
    const Seconds install = e2e::Report("installation into the proposed folder", installs, bytes);
    const Seconds copy = e2e::Report("CopyFileW of the data file", copies, bytes);
    // Install median over copy median; for example, 20 s against 4 s prints 5.00.
    std::printf("ratio of the medians: %.2f\n", install.count() / copy.count());
}

}  // namespace

int main() { return kovrin::e2e::RunBenchmark(Run); }
