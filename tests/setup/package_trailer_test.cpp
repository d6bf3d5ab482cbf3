// The package trailer's numbers and the layout they give.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "package_trailer.h"

namespace kovrin::setup {
namespace {

// Pads the head with '0' up to kTrailerNumberField characters, so each case looks like a full
// fixed-width trailer field.
std::string Field(const std::string& head)
{
    return head + std::string(kTrailerNumberField - head.size(), '0');
}

TEST(PackageTrailer, NumbersAreTheDigitsBeforeTheirLetter)
{
    struct Case {
        std::string field;
        char terminator;
        int32_t value;
        int32_t digits;
    };
    // The first case shows that reading stops at the first 'X', giving 240129 with 6 digits even
    // though more digits follow. Leading zeros count as digits, so "0000042" has 7 digits for the
    // value 42. 2147483647 is INT32_MAX, the largest value accepted.
    const Case cases[] = {
        {Field("240129X1016125Y"), 'X', 240129, 6},
        {Field("1016125Y"), 'Y', 1016125, 7},
        // Other characters are skipped but not counted.
        {Field("12 3X"), 'X', 123, 3},
        {Field("0000042X"), 'X', 42, 7},
        {Field("2147483647X"), 'X', 2147483647, 10},
    };
    for (const Case& c : cases) {
        const TTrailerNumber number = ReadTrailerNumber(c.field, c.terminator);
        // Only the first 16 characters are printed, which shows the head without most of the '0'
        // padding.
        EXPECT_EQ(number.Value, c.value) << c.field.substr(0, 16);
        EXPECT_EQ(number.DigitCount, c.digits) << c.field.substr(0, 16);
    }
}

TEST(PackageTrailer, MalformedNumbersAreConversionFailures)
{
    const std::string fields[] = {
        Field("X1016125Y"),             // no digit before the letter
        Field("240129"),                // no letter within the field
        Field("2147483648X"),           // beyond 32 bits
        Field("99999999999999999999X"),  // far beyond
        std::string(),                  // a file cut before the field
    };
    for (const std::string& field : fields)
        EXPECT_THROW(ReadTrailerNumber(field, 'X'), ETrailerError) << field.substr(0, 24);
}

TEST(PackageTrailer, LayoutOfTheDocumentedExample)
{
    // Worked numbers: the trailer begins at 1016715. The data length is 1016125 - 240129 = 775996.
    // The description starts one byte past the data end, at 1016126, and runs up to the trailer,
    // giving 1016715 - 1016126 = 589 bytes.
    const TPackageLayout layout = ComputePackageLayout(1016715 + kTrailerSize, 240129, 1016125);
    EXPECT_EQ(layout.DataStart, 240129);
    EXPECT_EQ(layout.DataEnd, 1016125);
    EXPECT_EQ(layout.DataLength, 775996);
    EXPECT_EQ(layout.DescStart, 1016126);
    EXPECT_EQ(layout.DescLength, 589);
}

TEST(PackageTrailer, NumbersPointingPastTheFileGiveAnEmptyDescription)
{
    // Only a non-positive length is required here, so the description is treated as empty whether
    // its start lies at the trailer or beyond the file.
    EXPECT_LE(ComputePackageLayout(1000, 10, 5000).DescLength, 0);
    EXPECT_LE(ComputePackageLayout(1000, 10, 599).DescLength, 0);
}

TEST(PackageTrailer, LayoutOutsideThirtyTwoBitsFails)
{
    // With INT32_MAX as the data end, the description start would be one past 32 bits. A file size
    // of 5 << 32 is out of range by itself.
    EXPECT_THROW(ComputePackageLayout(1000, 0, INT32_MAX), ETrailerError);
    EXPECT_THROW(ComputePackageLayout(int64_t{5} << 32, 10, 20), ETrailerError);
}

TEST(PackageTrailer, MarkersAndDataMethods)
{
    // The three marker characters must be exactly 'L', the digit '0' and 'D', with case and the
    // digit checked. The only data method characters accepted are '0' to '2'.
    EXPECT_TRUE(TrailerMarkersPresent('L', '0', 'D'));
    EXPECT_FALSE(TrailerMarkersPresent('L', '0', 'E'));
    EXPECT_FALSE(TrailerMarkersPresent('l', '0', 'D'));
    EXPECT_FALSE(TrailerMarkersPresent('L', 'O', 'D'));
    for (char c : {'0', '1', '2'}) EXPECT_TRUE(IsDataMethod(c));
    for (char c : {'3', '7', 'X', '\0'}) EXPECT_FALSE(IsDataMethod(c));
}

}  // namespace
}  // namespace kovrin::setup
