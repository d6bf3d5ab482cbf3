// The 400-byte trailer at the end of an embedded package: its markers, the
// data method and the two offsets that locate the data file and install.dat.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kovrin::setup {

// A trailer number that is missing, has no digit or does not fit 32 bits.
class ETrailerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr int32_t kTrailerSize = 400;
// Each of the two numbers is looked for in a field of this many bytes.
constexpr int32_t kTrailerNumberField = 200;
// The single bytes that are checked, counted back from the file's end.
constexpr int64_t kDataMethodFromEnd = 101;
constexpr int64_t kMarkerLFromEnd = 51;
constexpr int64_t kMarkerZeroFromEnd = 41;
constexpr int64_t kMarkerDFromEnd = 31;

bool IsDataMethod(char c);
bool TrailerMarkersPresent(char markerL, char markerZero, char markerD);

struct TTrailerNumber {
    int32_t Value;
    // How many digits were collected; the next field starts that far plus one
    // past the trailer's first byte.
    int32_t DigitCount;
};

// Collects the decimal digits of field, skipping other characters, up to the
// first terminator letter. Raises ETrailerError when the field holds no
// terminator, no digit before it, or a number beyond 32 bits.
TTrailerNumber ReadTrailerNumber(const std::string& field, char terminator);

struct TPackageLayout {
    int32_t DataStart;
    int32_t DataEnd;
    int32_t DataLength;
    int32_t DescStart;
    // Zero or less: the embedded install.dat is empty.
    int32_t DescLength;
};

// The layout named by X and Y in a package file of fileSize bytes; raises
// ETrailerError when a value leaves the 32-bit range.
TPackageLayout ComputePackageLayout(int64_t fileSize, int32_t x, int32_t y);

}  // namespace kovrin::setup
