// The wizard's captions and messages in Slovak, Czech and English, as
// Windows-1250 text.
#pragma once

#include <string>

namespace kovrin::setup {

enum class TLanguage { Slovak, Czech, English };

struct TLanguageTexts {
    std::string GroupBox1;
    std::string Label1;
    // Followed directly by the data file's name.
    std::string Label29Prefix;
    std::string Label31;
    std::string GroupBox3;
    std::string Label6;
    std::string Button3;
    std::string Button4;
    std::string GroupBox4;
    std::string Label8;
    std::string Button5;
    std::string Button6;
    std::string Button11;
    std::string GroupBox5;
    std::string Button7;
    std::string Button8;
    std::string Button9;
    std::string Button10;
    std::string Button15;
    std::string Label13;
    std::string Button12;
    std::string Button13;
    std::string Label14;
    std::string Button14;
    std::string Label17;
    std::string MsgFailed;
    std::string MsgNoDir;
    std::string MsgSuccess;
    std::string MsgCredit;
};

const TLanguageTexts& LanguageTexts(TLanguage language);

// The failure text for a language code: "1" Slovak, "2" Czech, English for
// every other code, the empty one included.
const std::string& CorruptedMessage(const std::string& languageCode);

// The same in every language.
const std::string& NoTempDirMessage();

// The language list's items, as shown and compared.
const std::string& LanguageItemSlovak();
const std::string& LanguageItemCzech();
const std::string& LanguageItemEnglish();

}  // namespace kovrin::setup
