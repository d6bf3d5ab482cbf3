/*
 * Converts signed decimal text to a 32-bit integer. The magnitude builds up in 64 bits and the
 * conversion fails as soon as it passes the limit for its sign.
 */
#include "integer_text.h"

#include <limits>

namespace kovrin {

int32_t StrToInt(std::string_view text)
{
    const auto fail = [&]() {
        return EConvertError("'" + std::string(text) + "' is not a valid integer value");
    };
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++i;
    // An empty text or a lone sign fails here.
    if (i == text.size())
        throw fail();
    // The magnitude of INT32_MIN is one more than INT32_MAX.
    const int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + (negative ? 1 : 0);
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            throw fail();
        magnitude = magnitude * 10 + (c - '0');
        // Checking after each digit keeps the 64-bit magnitude from overflowing, however long the
        // text is. "-2147483648" reaches the limit exactly and passes, while "2147483648" fails.
        if (magnitude > limit)
            throw fail();
    }
    return int32_t(negative ? -magnitude : magnitude);
}

}  // namespace kovrin
