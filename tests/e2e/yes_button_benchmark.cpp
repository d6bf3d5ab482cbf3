// How long setup's welcome-page yes button takes to reach the licence page
// for an embedded stored package of 100 MB, beside a plain CopyFileW of 100 MB.
//   tools/wine-session /work/main/build-bench-win64 wine /work/main/build-bench-win64/tests/e2e/setup_yes_button_benchmark.exe
#include <algorithm>
#include <chrono>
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
using Clock = e2e::BenchClock;
using e2e::Seconds;

constexpr int kRuns = 5;
constexpr size_t kDataSize = 100u * 1024u * 1024u;
constexpr size_t kLicenceSize = 1000000;
constexpr gui::Milliseconds kPageLimit{120000};

std::string MegabyteLicence()
{
    std::wstring licence;
    for (int line = 0; licence.size() < kLicenceSize; ++line)
        licence += L"Řádek " + std::to_wstring(line) + L" licenčního textu, který je dlouhý.\r\n";
    return Narrow(licence);
}

// One language, so that the welcome page comes first; the first entry fills
// the plain data file up to exactly kDataSize.
package::Package BenchmarkPackage()
{
    package::Package package = e2e::SamplePackage("0", "0", "1");
    package.licence = MegabyteLicence();
    package.settings.licencePage = true;
    size_t rest = package.licence.size();
    for (size_t i = 1; i < package.entries.size(); ++i)
        rest += package.entries[i].bytes.size();
    package.entries[0].bytes = e2e::Filler(kDataSize - rest);
    return package;
}

void RemoveLeftovers()
{
    e2e::RemoveStartupFiles(e2e::UserTempFolder());
    e2e::RemoveStartupFiles(e2e::RootTempFolder());
    std::error_code ignored;
    fs::remove(e2e::UserTempFolder() / "Licencia.txt", ignored);
    fs::remove(e2e::UserTempFolder() / "data.cab.dat", ignored);
}

// Polls every millisecond or so; any message box ends the run as a failure.
void WaitForPage(const gui::Process& process, HWND page)
{
    const auto deadline = Clock::now() + kPageLimit;
    while (!IsWindowVisible(page)) {
        if (auto box = gui::FindMessageBox(process))
            throw std::runtime_error("setup showed a message box: " + Narrow(box->text));
        if (Clock::now() >= deadline)
            throw std::runtime_error("the licence page never came");
        gui::Pump(1ms);
    }
}

// From the click on the yes button to the licence page being visible.
Seconds TimeYesButton(const fs::path& program)
{
    RemoveLeftovers();
    gui::Process process(program, program.parent_path());
    const auto form = gui::WaitForForm(process);
    if (!form)
        throw std::runtime_error("setup showed no main form");
    if (!gui::WaitForVisible(*form, L"Panel3"))
        throw std::runtime_error("setup showed no welcome page");
    gui::Settle(*form);
    const HWND licencePage = gui::Control(*form, L"Panel7");

    const auto start = Clock::now();
    gui::Click(gui::Control(*form, L"Button3"));
    WaitForPage(process, licencePage);
    const Seconds elapsed = Clock::now() - start;

    gui::Click(gui::Control(*form, L"Button13"));
    if (!process.WaitForExit(30s))
        throw std::runtime_error("setup did not end after I disagree");
    RemoveLeftovers();
    return elapsed;
}

void Run()
{
    test::ScratchDir folder;
    const package::Package package = BenchmarkPackage();
    const fs::path program = folder.Path() / "setup.exe";
    package::WriteEmbeddedPackage(e2e::SetupProgram(), program, package);
    const fs::path plainData = folder.Path() / "data.bin";
    test::WriteBytes(plainData, package::BuildPlainData(package));
    std::printf("package %.1f MB, data file %zu bytes, licence %zu bytes, %d runs each\n",
                double(fs::file_size(program)) / (1024.0 * 1024.0), kDataSize,
                package.licence.size(), kRuns);

    std::vector<Seconds> yes;
    std::vector<Seconds> copy;
    for (int run = 0; run < kRuns; ++run) {
        yes.push_back(TimeYesButton(program));
        copy.push_back(e2e::TimeCopyFile(plainData, e2e::UserTempFolder() / "copy-benchmark.dat"));
    }
    e2e::Report("yes button to licence page", yes, kDataSize);
    e2e::Report("CopyFileW of the data file", copy, kDataSize);
}

}  // namespace

int main() { return kovrin::e2e::RunBenchmark(Run); }
