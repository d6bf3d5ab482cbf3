// Decoder of the LZRW1-KH block format: one stored block into one decoded block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace kovrin {

// Neither a stored nor a decoded block is larger than this.
constexpr std::size_t LzrwBufferSize = 32783;
using TLzrwBuffer = std::array<uint8_t, LzrwBufferSize>;

// A stored block that breaks the format's limits.
class ELzrwError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes the first sourceSize bytes of source into dest from index 0 and
// returns the decoded size; dest past it is left as it was. Keeps no state
// between calls. Raises ELzrwError, with dest's content unspecified, for a
// stored size above LzrwBufferSize, an item or control word cut short, a copy
// reaching before the block's first byte, or output beyond LzrwBufferSize.
uint16_t LzrwDecompressBlock(const TLzrwBuffer& source, TLzrwBuffer& dest, uint16_t sourceSize);

}  // namespace kovrin
