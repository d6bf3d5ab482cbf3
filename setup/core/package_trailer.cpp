// Reading the package trailer's fields.
#include "package_trailer.h"

#include <limits>

namespace kovrin::setup {

namespace {

// Narrows a 64-bit sum to 32 bits. A value outside the int32_t range raises ETrailerError instead
// of wrapping. ComputePackageLayout passes each of its derived fields through here.
int32_t Checked32(int64_t value)
{
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw ETrailerError("Package trailer number out of range");
    return static_cast<int32_t>(value);
}

}  // namespace

bool IsDataMethod(char c)
{
    return c == '0' || c == '1' || c == '2';
}

bool TrailerMarkersPresent(char markerL, char markerZero, char markerD)
{
    return markerL == 'L' && markerZero == '0' && markerD == 'D';
}

// Bytes that are not digits are skipped rather than rejected, and leading zeros still count as
// digits. For example, "0a12X" with terminator 'X' gives Value 12 and DigitCount 3.
TTrailerNumber ReadTrailerNumber(const std::string& field, char terminator)
{
    int64_t value = 0;
    int32_t digits = 0;
    for (char c : field) {
        if (c == terminator) {
            if (digits == 0) throw ETrailerError("Package trailer number has no digits");
            return TTrailerNumber{static_cast<int32_t>(value), digits};
        }
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        // The check runs after each digit, so value never exceeds INT32_MAX before the next
        // multiply by 10. This keeps the int64_t from overflowing.
        if (value > std::numeric_limits<int32_t>::max())
            throw ETrailerError("Package trailer number out of range");
        ++digits;
    }
    // The whole field was read without meeting the terminator, so no trailing partial number is
    // accepted.
    throw ETrailerError("Package trailer number not terminated");
}

TPackageLayout ComputePackageLayout(int64_t fileSize, int32_t x, int32_t y)
{
    TPackageLayout layout{};
    layout.DataStart = x;
    layout.DataEnd = y;
    // Worked numbers: fileSize 10000, x 500 and y 3000 give DataLength 2500, DescStart 3001 and
    // DescLength 10000 - 3001 - 400 = 6599.
    layout.DataLength = Checked32(int64_t{y} - x);
    layout.DescStart = Checked32(int64_t{y} + 1);
    layout.DescLength = Checked32(fileSize - layout.DescStart - kTrailerSize);
    return layout;
}

}  // namespace kovrin::setup
