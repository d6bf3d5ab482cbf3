// Greedy LZRW1-KH encoder for tests: a hash of three bytes finds copies, a
// scan of equal bytes finds runs.
#include "lzrw_test_encoder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kovrin::test {
namespace {

// A copy carries a 12-bit offset and count - 3 in 4 bits, giving 1..4095 and 3..18. A run carries
// count - 16 in 12 bits, giving 16..4111.
constexpr std::size_t MaxOffset = 4095;
constexpr std::size_t MinCopy = 3;
constexpr std::size_t MaxCopy = 18;
constexpr std::size_t MinRun = 16;
constexpr std::size_t MaxRun = 4111;
// LzrwEncodeBlock throws std::invalid_argument for inputs larger than this.
constexpr std::size_t MaxPlainSize = 32782;
constexpr std::size_t HashSize = 4096;

// Reads p[0] to p[2], so callers must have three bytes left; the % keeps the result a valid index
// into lastAt.
std::size_t Hash3(const uint8_t* p)
{
    return ((std::size_t{p[0]} << 8 ^ std::size_t{p[1]} << 4 ^ p[2]) * 40543u >> 4) % HashSize;
}

// Counts equal bytes between positions from and at, stopping at limit or at the end of data. With
// from < at the ranges may overlap, matching what an overlapping copy produces: from = i - 1 and
// at = i counts how many bytes repeat data[i - 1].
std::size_t MatchLength(const uint8_t* data, std::size_t size, std::size_t from, std::size_t at,
                        std::size_t limit)
{
    std::size_t n = 0;
    while (n < limit && at + n < size && data[from + n] == data[at + n])
        ++n;
    return n;
}

}  // namespace

// The block starts with flag 0x00. itemsInWord_ = 16 makes the first item open a control word, so
// an empty writer yields the one-byte block {0x00}.
TLzrwItemWriter::TLzrwItemWriter() : block_{0x00}, controlAt_(0), itemsInWord_(16) {}

void TLzrwItemWriter::BeginItem(bool copyOrRun)
{
    // Every 16 items, two zero bytes open a new control word ahead of the item, and controlAt_
    // records where to set its bits.
    if (itemsInWord_ == 16) {
        controlAt_ = block_.size();
        block_.push_back(0);
        block_.push_back(0);
        itemsInWord_ = 0;
    }
    if (copyOrRun) {
        // Item n sets bit 0x8000 >> n, high byte first; item 1 gives 0x40 0x00.
        const unsigned bit = 0x8000u >> itemsInWord_;
        block_[controlAt_] = static_cast<uint8_t>(block_[controlAt_] | bit >> 8);
        block_[controlAt_ + 1] = static_cast<uint8_t>(block_[controlAt_ + 1] | (bit & 0xFFu));
    }
    ++itemsInWord_;
}

void TLzrwItemWriter::Literal(uint8_t byte)
{
    BeginItem(false);
    block_.push_back(byte);
}

void TLzrwItemWriter::Copy(std::size_t offset, std::size_t count)
{
    if (offset < 1 || offset > MaxOffset || count < MinCopy || count > MaxCopy)
        throw std::invalid_argument("copy item out of range");
    BeginItem(true);
    // Offset 6 with count 3 gives bytes 0x00 0x60.
    block_.push_back(static_cast<uint8_t>(offset >> 4));
    block_.push_back(static_cast<uint8_t>((offset & 0x0F) << 4 | (count - MinCopy)));
}

void TLzrwItemWriter::Run(std::size_t count, uint8_t fill)
{
    if (count < MinRun || count > MaxRun)
        throw std::invalid_argument("run item out of range");
    const std::size_t coded = count - MinRun;
    BeginItem(true);
    // The leading zero byte and coded >> 8 below 16 make the first 12 bits zero, an offset of 0,
    // which Copy never writes. Count 32 gives 0x00 0x00 0x10 fill.
    block_.push_back(0);
    block_.push_back(static_cast<uint8_t>(coded >> 8));
    block_.push_back(static_cast<uint8_t>(coded & 0xFF));
    block_.push_back(fill);
}

std::vector<uint8_t> LzrwEncodeBlock(const uint8_t* data, std::size_t size)
{
    if (size > MaxPlainSize)
        throw std::invalid_argument("block too large");
    TLzrwItemWriter writer;
    std::array<std::size_t, HashSize> lastAt;
    // SIZE_MAX marks a hash slot that has no position yet.
    lastAt.fill(SIZE_MAX);
    std::size_t i = 0;
    while (i < size) {
        // Length of the run at i: i itself plus the following equal bytes, capped at MaxRun; the
        // last byte alone gives 1.
        const std::size_t run = i + 1 < size ? MatchLength(data, size, i, i + 1, MaxRun - 1) + 1 : 1;
        if (run >= MinRun) {
            writer.Run(run, data[i]);
            i += run;
            continue;
        }
        std::size_t bestOffset = 0;
        std::size_t bestLength = 0;
        if (i + MinCopy <= size) {
            const std::size_t h = Hash3(data + i);
            const std::size_t candidate = lastAt[h];
            // Only the newest position per hash is kept. A collision gives a candidate that
            // MatchLength then checks, possibly finding 0 equal bytes.
            lastAt[h] = i;
            if (candidate != SIZE_MAX && i - candidate <= MaxOffset) {
                bestLength = MatchLength(data, size, candidate, i, MaxCopy);
                bestOffset = i - candidate;
            }
        }
        // Offset 1 repeats the previous byte: the shortest overlapping copy.
        if (i > 0) {
            const std::size_t repeat = MatchLength(data, size, i - 1, i, MaxCopy);
            // Offset 1 replaces the hash match only when it is strictly longer.
            if (repeat > bestLength) {
                bestLength = repeat;
                bestOffset = 1;
            }
        }
        if (bestLength >= MinCopy) {
            writer.Copy(bestOffset, bestLength);
            i += bestLength;
        } else {
            writer.Literal(data[i]);
            ++i;
        }
    }
    // A copied block takes size + 1 bytes, so the coded block is kept only when it is shorter. For
    // empty input, the coded block {0x00} is not below 1, so the result is {0x80}.
    if (writer.Block().size() < size + 1)
        return writer.Block();
    std::vector<uint8_t> copied{0x80};
    copied.insert(copied.end(), data, data + size);
    return copied;
}

}  // namespace kovrin::test
