/*
 * Tests the Windows-1250 helpers: conversion to and from UTF-16 and UTF-8, the question mark for
 * characters the code page lacks, and case-insensitive comparison of Central European letters.
 */
#include "text.h"

#include <gtest/gtest.h>

namespace kovrin {
namespace {

TEST(TextTest, Cp1250LettersRoundTripThroughUnicodeAndUtf8)
{
    const std::string czech = "P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2 \xfap\xecl \xef\xe1" "belsk\xe9 \xf3" "dy";
    EXPECT_EQ(Cp1250ToUtf8(czech), u8"Příliš žluťoučký kůň úpěl ďábelské ódy");
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(czech)), czech);
    EXPECT_EQ(DecodeCp1250("\x8a\x80"), u"Š€");

    // Holds each byte value from 1 to 255 once, so the round trip covers the whole code page apart
    // from byte 0.
    std::string every;
    for (int b = 1; b < 256; ++b)
        every += char(b);
    EXPECT_EQ(EncodeCp1250(DecodeCp1250(every)), every) << "every byte survives, undefined ones too";
}

TEST(TextTest, OutsideTheCodePageBecomesQuestionMark)
{
    EXPECT_EQ(EncodeCp1250(u"a\u4e2db"), "a?b");
    // A lone 0xFF byte is never valid UTF-8, so it too becomes a question mark.
    EXPECT_EQ(Utf8ToCp1250("x\xff" "y"), "x?y");
}

TEST(TextTest, CaseFoldingCoversCentralEuropeanLetters)
{
    EXPECT_TRUE(SameTextCp1250("InstalSub", "INSTALSUB"));
    EXPECT_TRUE(SameTextCp1250("\x9a\x9e\xe8\xf8", "\x8a\x8e\xc8\xd8"));  // šžčř / ŠŽČŘ
    EXPECT_FALSE(SameTextCp1250("\xf7", "\xd7"));                          // ÷ and × are no pair
    EXPECT_FALSE(SameTextCp1250("ab", "abc"));
}

}  // namespace
}  // namespace kovrin
