// Output speed of the LZRW1-KH block decoder and the bzip2 stream, each beside
// the bound it is measured against (memcpy, libbz2's one-shot decoder).
#include <benchmark/benchmark.h>
#include <bzlib.h>

#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bz_lib.h"
#include "lzrw1kh.h"
#include "lzrw_test_encoder.h"
#include "memory_source.h"

namespace {

using Bytes = std::vector<uint8_t>;
// DecodeBlocks narrows the encoded block's size to uint16_t, so this plain size must keep an
// encoded block within 65535 bytes.
constexpr std::size_t BlockPlainSize = 32000;

// Text built from a fixed word list with a fixed seed, so every run and every benchmark gets the
// same bytes; the last word is cut off where the size is reached.
Bytes TextLike(std::size_t size)
{
    static const char* const words[] = {"the ", "installer ", "copies ", "files ", "into ",
                                        "a ", "folder ", "and ", "records ", "each ",
                                        "shortcut. ", "<html> ", "</p>\r\n", "editor ",
                                        "<a href=\"index.html\">", "Kovrin ", "page "};
    std::mt19937 rng(11);
    Bytes out;
    while (out.size() < size) {
        const std::string w = words[rng() % (sizeof words / sizeof *words)];
        out.insert(out.end(), w.begin(), w.end());
    }
    out.resize(size);
    return out;
}

// Long runs of a single byte value from 0 to 3, each 16 to 3015 bytes long, drawn with its own
// fixed seed.
Bytes RunHeavy(std::size_t size)
{
    std::mt19937 rng(12);
    Bytes out;
    while (out.size() < size)
        out.insert(out.end(), 16 + rng() % 3000, static_cast<uint8_t>(rng() % 4));
    out.resize(size);
    return out;
}

// Encodes the block once and checks one decode against the plain bytes before timing, so a broken
// decoder stops the run instead of being timed; only the decode itself runs in the loop.
void DecodeBlocks(benchmark::State& state, const Bytes& plain)
{
    const Bytes stored = kovrin::test::LzrwEncodeBlock(plain.data(), plain.size());
    auto source = std::make_unique<kovrin::TLzrwBuffer>();
    auto dest = std::make_unique<kovrin::TLzrwBuffer>();
    std::memcpy(source->data(), stored.data(), stored.size());
    const auto n = static_cast<uint16_t>(stored.size());
    if (kovrin::LzrwDecompressBlock(*source, *dest, n) != plain.size() ||
        std::memcmp(dest->data(), plain.data(), plain.size()) != 0)
        throw std::logic_error("round trip failed");
    for (auto _ : state) {
        benchmark::DoNotOptimize(kovrin::LzrwDecompressBlock(*source, *dest, n));
        benchmark::ClobberMemory();
    }
    // Throughput counts decoded bytes, so it compares directly with BM_MemcpyOfBlock; ratio is
    // stored over plain size, e.g. 8000 / 32000 = 0.25.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain.size()));
    state.counters["ratio"] = static_cast<double>(stored.size()) / static_cast<double>(plain.size());
}

void BM_LzrwTextLike(benchmark::State& state)
{
    DecodeBlocks(state, TextLike(BlockPlainSize));
}

void BM_LzrwRunHeavy(benchmark::State& state)
{
    DecodeBlocks(state, RunHeavy(BlockPlainSize));
}

// The bound for the block decoder: copying the same amount of text-like data with no decoding
// work.
void BM_MemcpyOfBlock(benchmark::State& state)
{
    const Bytes from = TextLike(BlockPlainSize);
    Bytes to(BlockPlainSize);
    for (auto _ : state) {
        benchmark::DoNotOptimize(from.data());
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BlockPlainSize));
}

struct TBzSample {
    Bytes plain;
    Bytes compressed;
};

// Built on first call and shared by both bzip2 benchmarks, so each decodes the same 8 MiB (8 << 20
// = 8388608 bytes); input size plus 1% plus 600 bytes leaves room for output larger than the
// input.
const TBzSample& BzSample()
{
    static const TBzSample sample = [] {
        TBzSample s{TextLike(8 << 20), {}};
        std::vector<char> out(s.plain.size() + s.plain.size() / 100 + 600);
        auto outSize = static_cast<unsigned>(out.size());
        std::vector<char> in(s.plain.begin(), s.plain.end());
        if (BZ2_bzBuffToBuffCompress(out.data(), &outSize, in.data(),
                                     static_cast<unsigned>(in.size()), 9, 0, 0) != BZ_OK)
            throw std::runtime_error("sample did not compress");
        // outSize now holds the compressed length, so the spare room is dropped.
        s.compressed.assign(out.begin(), out.begin() + outSize);
        return s;
    }();
    return sample;
}

// Each iteration builds a fresh source and stream, so the timing includes decoder setup and
// teardown; reading stops at the first Read that returns 0.
void BM_BzStreamRead4096(benchmark::State& state)
{
    const TBzSample& s = BzSample();
    Bytes chunk(4096);
    for (auto _ : state) {
        kovrin::test::TMemorySource source(s.compressed);
        kovrin::TBZDecompressionStream stream(source);
        std::size_t total = 0;
        for (int32_t n; (n = stream.Read(chunk.data(), 4096)) > 0;)
            total += static_cast<std::size_t>(n);
        if (total != s.plain.size())
            throw std::logic_error("short stream");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.plain.size()));
}

void BM_BzOneShot(benchmark::State& state)
{
    const TBzSample& s = BzSample();
    std::vector<char> in(s.compressed.begin(), s.compressed.end());
    std::vector<char> out(s.plain.size());
    for (auto _ : state) {
        // Reset on each pass because the call overwrites outSize with the decoded length.
        auto outSize = static_cast<unsigned>(out.size());
        if (BZ2_bzBuffToBuffDecompress(out.data(), &outSize, in.data(),
                                       static_cast<unsigned>(in.size()), 0, 0) != BZ_OK)
            throw std::logic_error("one-shot failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.plain.size()));
}

}  // namespace

BENCHMARK(BM_LzrwTextLike);
BENCHMARK(BM_LzrwRunHeavy);
BENCHMARK(BM_MemcpyOfBlock);
// Milliseconds, because each iteration decodes the whole 8 MiB sample.
BENCHMARK(BM_BzStreamRead4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BzOneShot)->Unit(benchmark::kMillisecond);
