// The wizard's texts: Windows-1250 bytes, and the differences between the
// languages that are easy to lose.
#include <gtest/gtest.h>

#include <string>

#include "language_texts.h"

namespace kovrin::setup {
namespace {

// Each helper returns one language's text table by reference.
const TLanguageTexts& Slovak() { return LanguageTexts(TLanguage::Slovak); }
const TLanguageTexts& Czech() { return LanguageTexts(TLanguage::Czech); }
const TLanguageTexts& English() { return LanguageTexts(TLanguage::English); }

// Raw byte escapes keep the expected values independent of the test file's own encoding. A literal
// is split after an escape when the next letter is a hex digit, because \x would otherwise absorb
// it.
TEST(LanguageTexts, AreWindows1250Bytes)
{
    EXPECT_EQ(Slovak().MsgFailed, "In\x9A" "tal\xE1" "cia sa nepodarila!");
    EXPECT_EQ(Czech().MsgFailed, "Instalace se nezda\xF8" "ila!");
    EXPECT_EQ(Slovak().Label29Prefix, "Rozba\xBEujem in\x9A" "tala\xE8n\xFD s\xFA" "bor:");
    EXPECT_EQ(Czech().GroupBox3, "  Pr\xF9vodce instalac\xED softwaru  ");
    EXPECT_EQ(LanguageItemCzech(), "\xC8" "esky");
}

// A group box caption needs exactly two blanks at each end. The checks on index 2 and on size - 3
// reject a third blank, and five characters is the least that leaves a non-blank between.
TEST(LanguageTexts, GroupBoxCaptionsKeepTwoBlanksEachSide)
{
    for (const TLanguageTexts* texts : {&Slovak(), &Czech(), &English()}) {
        for (const std::string* caption : {&texts->GroupBox1, &texts->GroupBox3, &texts->GroupBox4, &texts->GroupBox5}) {
            ASSERT_GE(caption->size(), 5u);
            EXPECT_EQ(caption->substr(0, 2), "  ");
            EXPECT_NE((*caption)[2], ' ');
            EXPECT_EQ(caption->substr(caption->size() - 2), "  ");
            EXPECT_NE((*caption)[caption->size() - 3], ' ');
        }
    }
}

// English uses one word for both cancel buttons, while Slovak and Czech give Button9 and Button11
// different forms. Slovak Label14 carries a double blank that Czech must not, and both of their
// credits end in ']'.
TEST(LanguageTexts, DifferencesInFormBetweenTheLanguages)
{
    EXPECT_EQ(English().Button9, "Cancel");
    EXPECT_EQ(English().Button11, "Cancel");
    EXPECT_EQ(Slovak().Button9, "Uko\xE8i\x9D in\x9Atal\xE1" "ciu");
    EXPECT_EQ(Slovak().Button11, "Ukon\xE8i\x9D in\x9Atal\xE1" "ciu");
    EXPECT_EQ(Czech().Button9, "Uko\xE8it instalaci");
    EXPECT_EQ(Czech().Button11, "Ukon\xE8it instalaci");
    EXPECT_EQ(English().Label8, "Set directory for this software is");
    EXPECT_NE(Slovak().Label14.find("in\x9Atal\xE1" "ciu  je"), std::string::npos);
    EXPECT_EQ(Czech().Label14.find("  "), std::string::npos);
    EXPECT_EQ(English().MsgSuccess, "Setup completed successfully");
    EXPECT_EQ(English().MsgCredit, "This instalation package was created by program Kovrin");
    EXPECT_EQ(Slovak().MsgCredit.back(), ']');
    EXPECT_EQ(Czech().MsgCredit.back(), ']');
    EXPECT_EQ(English().MsgFailed, "Instalation failed!");
}

// Only the exact codes "1" and "2" pick a language's failure text. Anything else, including a
// leading blank or an empty code, gets the fixed English text.
TEST(LanguageTexts, CorruptedMessageFollowsTheLanguageCode)
{
    EXPECT_EQ(CorruptedMessage("1"), Slovak().MsgFailed);
    EXPECT_EQ(CorruptedMessage("2"), Czech().MsgFailed);
    for (const char* code : {"3", "", "0", " 1", "4"}) EXPECT_EQ(CorruptedMessage(code), "Installation corrupted!") << code;
    EXPECT_EQ(NoTempDirMessage(), "No exists Temp Directory! Application Closed!");
}

}  // namespace
}  // namespace kovrin::setup
