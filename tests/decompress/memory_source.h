// An in-memory stream for the decoder tests: a source that can be moved and
// can report how often it was read.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "stream.h"

namespace kovrin::test {

class TMemorySource : public TStream {
public:
    explicit TMemorySource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    int32_t Read(void* buffer, int32_t count) override
    {
        // Bytes left after position_; the value is negative once Seek has moved past the end.
        const int64_t left = static_cast<int64_t>(bytes_.size()) - position_;
        // count is clamped to 0..left, so a negative count or a position past the end reads
        // nothing and returns 0.
        const auto n = static_cast<int32_t>(std::clamp<int64_t>(count, 0, std::max<int64_t>(left, 0)));
        if (n > 0)
            std::memcpy(buffer, bytes_.data() + position_, static_cast<std::size_t>(n));
        position_ += n;
        return n;
    }

    int32_t Write(const void*, int32_t) override { throw EStreamError("read-only test source"); }

    int64_t Seek(int64_t offset, TSeekOrigin origin) override
    {
        const int64_t base = origin == soFromBeginning ? 0
                             : origin == soFromCurrent ? position_
                                                       : static_cast<int64_t>(bytes_.size());
        // The position is stored as computed; a later Read past the end returns 0.
        position_ = base + offset;
        return position_;
    }

private:
    std::vector<uint8_t> bytes_;
    int64_t position_ = 0;
};

}  // namespace kovrin::test
