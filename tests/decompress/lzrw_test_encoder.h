// Test-only LZRW1-KH encoder, for round trips and for building test packages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kovrin::test {

// Appends items to a compressed block, starting a control word every 16 items.
class TLzrwItemWriter {
public:
    TLzrwItemWriter();

    void Literal(uint8_t byte);
    // offset 1..4095, count 3..18; offset < count repeats the last offset bytes.
    void Copy(std::size_t offset, std::size_t count);
    // count 16..4111.
    void Run(std::size_t count, uint8_t fill);

    // The stored block: flag byte 0x00 and the coded body.
    const std::vector<uint8_t>& Block() const { return block_; }

private:
    void BeginItem(bool copyOrRun);

    std::vector<uint8_t> block_;
    std::size_t controlAt_;
    int itemsInWord_;
};

// Encodes up to 32782 bytes greedily with literals, copies (overlapping ones
// too) and runs; falls back to a copied block (flag 0x80) when coding does not
// make the data smaller.
std::vector<uint8_t> LzrwEncodeBlock(const uint8_t* data, std::size_t size);

}  // namespace kovrin::test
