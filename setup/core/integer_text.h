// Text to integer conversion with the class library's failure texts, which
// the default error box shows as they stand.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kovrin {

class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A count that no list can take (a negative length, or one past 32 bits).
class ERangeError : public std::runtime_error {
public:
    ERangeError() : std::runtime_error("Range check error") {}
};

// Accepts an optional sign and decimal digits that fit 32 bits, nothing else
// (no blanks, no hexadecimal). Raises EConvertError
// "'<text>' is not a valid integer value" otherwise.
int32_t StrToInt(std::string_view text);

}  // namespace kovrin
