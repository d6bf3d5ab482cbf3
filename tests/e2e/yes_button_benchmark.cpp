// How long setup's welcome-page yes button takes to reach the licence page
// for an embedded stored package of 100 MB, beside a plain CopyFileW of 100 MB.
//   tools/wine-session /work/main/build-bench-win64 wine /work/main/build-bench-win64/tests/e2e/setup_yes_button_benchmark.exe
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "setup_session.h"
#include "wide_text.h"

namespace {
namespace fs = std::filesystem;
using namespace kovrin;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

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

// Not all one byte, so that nothing on the way can treat the data as sparse.
std::string Filler(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 4096) & 0xFF);
    return bytes;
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
    package.entries[0].bytes = Filler(kDataSize - rest);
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

Seconds TimeCopyFile(const fs::path& source, const fs::path& target)
{
    const auto start = Clock::now();
    if (!CopyFileW(source.wstring().c_str(), target.wstring().c_str(), FALSE))
        throw std::runtime_error("CopyFileW failed: " + std::to_string(GetLastError()));
    const Seconds elapsed = Clock::now() - start;
    DeleteFileW(target.wstring().c_str());
    return elapsed;
}

void Report(const char* what, std::vector<Seconds> times)
{
    std::printf("%s:", what);
    for (const Seconds t : times)
        std::printf(" %.3f", t.count());
    std::sort(times.begin(), times.end());
    const Seconds best = times.front();
    const Seconds median = times[times.size() / 2];
    std::printf(" s\n  best %.3f s, median %.3f s (%.0f MB/s at the median)\n", best.count(),
                median.count(), double(kDataSize) / (1024.0 * 1024.0) / median.count());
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
        copy.push_back(TimeCopyFile(plainData, e2e::UserTempFolder() / "copy-benchmark.dat"));
    }
    Report("yes button to licence page", yes);
    Report("CopyFileW of the data file", copy);
}

}  // namespace

int main()
{
    try {
        Run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark failed: %s\n", error.what());
        return 1;
    }
}
