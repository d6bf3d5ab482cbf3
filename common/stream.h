// Byte streams the decoders, the package reader and the install engine share.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kovrin {

// Raised by a stream whose underlying file operation fails.
class EStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum TSeekOrigin { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

class TStream {
public:
    virtual ~TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;

    // Returns the number of bytes moved; fewer than asked only at the end
    // (reads) or on a failing medium (writes). Derived decoders may return
    // a negative count where their contract says so.
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    virtual int32_t Write(const void* buffer, int32_t count) = 0;
    // Returns the new position.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

    int64_t Position() { return Seek(0, soFromCurrent); }
    void SetPosition(int64_t position) { Seek(position, soFromBeginning); }
    virtual int64_t Size();

    // Read/Write that fail unless every byte moved.
    void ReadBuffer(void* buffer, int32_t count);
    void WriteBuffer(const void* buffer, int32_t count);

protected:
    TStream() = default;
};

}  // namespace kovrin
