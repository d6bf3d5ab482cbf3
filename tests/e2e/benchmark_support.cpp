/*
 * Helpers shared by the setup benchmarks. Filler builds patterned test data. TimeCopyFile times
 * the platform's own copy as a yardstick. Report prints and summarises the times of the runs.
 * RunBenchmark turns one run into a program's exit code.
 */
#include "benchmark_support.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace kovrin::e2e {

std::string Filler(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 4096) & 0xFF);
    return bytes;
}

Seconds TimeCopyFile(const std::filesystem::path& source, const std::filesystem::path& target)
{
    const auto start = BenchClock::now();
    if (!CopyFileW(source.wstring().c_str(), target.wstring().c_str(), FALSE))
        throw std::runtime_error("CopyFileW failed: " + std::to_string(GetLastError()));
    const Seconds elapsed = BenchClock::now() - start;
    // The target is deleted only after the clock has stopped, so its removal is not timed; a
    // failed deletion is not reported.
    DeleteFileW(target.wstring().c_str());
    return elapsed;
}

Seconds Report(const char* what, std::vector<Seconds> times, size_t bytes)
{
    std::printf("%s:", what);
    for (const Seconds t : times)
        std::printf(" %.3f", t.count());
    std::sort(times.begin(), times.end());
    const Seconds best = times.front();
    // For 5 runs the median is the third-smallest time; for an even count it is the upper of the
    // two middle times.
    const Seconds median = times[times.size() / 2];
    std::printf(" s\n  best %.3f s, median %.3f s (%.0f MB/s at the median)\n", best.count(),
                median.count(), double(bytes) / (1024.0 * 1024.0) / median.count());
    return median;
}

int RunBenchmark(void (*run)())
{
    try {
        run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark failed: %s\n", error.what());
        return 1;
    }
}

}  // namespace kovrin::e2e
