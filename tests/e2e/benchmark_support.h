// What setup's benchmarks share: data that nothing can treat as sparse, the
// platform's own file copy as the yardstick, and the report of the times.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace kovrin::e2e {

using BenchClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Not all one byte, so that nothing on the way can treat the data as sparse.
std::string Filler(size_t size);

// CopyFileW of source to target, which is deleted afterwards.
Seconds TimeCopyFile(const std::filesystem::path& source, const std::filesystem::path& target);

// Prints the times of the runs, the best and the median, and the throughput
// for bytes at the median; returns the median.
Seconds Report(const char* what, std::vector<Seconds> times, size_t bytes);

// Runs a benchmark as a program's whole work: 0, or 1 with the failure told.
int RunBenchmark(void (*run)());

}  // namespace kovrin::e2e
