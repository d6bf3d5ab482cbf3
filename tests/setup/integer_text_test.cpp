/*
 * Pins StrToInt to plain decimals: an optional sign, digits with leading zeros allowed, and a
 * value inside the signed 32-bit range. Anything else raises EConvertError whose text quotes the
 * input. That includes blanks, hexadecimal, fractions, a dollar prefix and values one past either
 * limit.
 */
#include "integer_text.h"

#include <gtest/gtest.h>

namespace kovrin {
namespace {

TEST(StrToIntTest, AcceptsSignedDecimalsThatFit32Bits)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"0", 0},           {"42", 42},     {"+7", 7},
        {"-1", -1},         {"007", 7},     {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToIntTest, RejectsAnythingElseWithTheClassLibraryText)
{
    const char* cases[] = {"", " 1", "1 ", "-", "+", "1x", "$10", "0x1", "2147483648",
                           "-2147483649", "99999999999999999999", "1.0"};
    for (const char* text : cases) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

}  // namespace
}  // namespace kovrin
