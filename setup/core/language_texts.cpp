// The language table. The source is UTF-8; each text becomes Windows-1250
// once, on first use.
#include "language_texts.h"

#include "text.h"

namespace kovrin::setup {

namespace {

// Joined to the Slovak and Czech credit texts. It is plain ASCII, so the conversion leaves it as
// it is.
const char* const kWebAddress = "[www.kovrin.sk]";

TLanguageTexts ToCp1250(const TLanguageTexts& utf8)
{
    TLanguageTexts texts;
    // Lists every text field by pointer to member. A field added to TLanguageTexts but not listed
    // here comes out empty, because texts starts default-built.
    std::string TLanguageTexts::*const fields[] = {
        &TLanguageTexts::GroupBox1, &TLanguageTexts::Label1,    &TLanguageTexts::Label29Prefix,
        &TLanguageTexts::Label31,   &TLanguageTexts::GroupBox3, &TLanguageTexts::Label6,
        &TLanguageTexts::Button3,   &TLanguageTexts::Button4,   &TLanguageTexts::GroupBox4,
        &TLanguageTexts::Label8,    &TLanguageTexts::Button5,   &TLanguageTexts::Button6,
        &TLanguageTexts::Button11,  &TLanguageTexts::GroupBox5, &TLanguageTexts::Button7,
        &TLanguageTexts::Button8,   &TLanguageTexts::Button9,   &TLanguageTexts::Button10,
        &TLanguageTexts::Button15,  &TLanguageTexts::Label13,   &TLanguageTexts::Button12,
        &TLanguageTexts::Button13,  &TLanguageTexts::Label14,   &TLanguageTexts::Button14,
        &TLanguageTexts::Label17,   &TLanguageTexts::MsgFailed, &TLanguageTexts::MsgNoDir,
        &TLanguageTexts::MsgSuccess, &TLanguageTexts::MsgCredit,
    };
    // Each field is converted once; the callers only ever see the converted copies held in
    // LanguageTexts' statics.
    for (auto field : fields) texts.*field = Utf8ToCp1250(utf8.*field);
    return texts;
}

// The literals are UTF-8 bytes, which is why every field must pass through ToCp1250 before use.
TLanguageTexts SlovakUtf8()
{
    TLanguageTexts t;
    t.GroupBox1 = "  Prehľad práce  ";
    t.Label1 = "Inštalujem súbor:";
    t.Label29Prefix = "Rozbaľujem inštalačný súbor:";
    t.Label31 = "Spracovávam inštalačný súbor...";
    t.GroupBox3 = "  Sprievodca inštaláciou softwaru  ";
    t.Label6 = "Chcete nainštalovať software:";
    t.Button3 = "Áno";
    t.Button4 = "Nie";
    t.GroupBox4 = "  Nastavenie adresára  ";
    t.Label8 = "Aktuálne nastavený adresár pre tento software je:";
    t.Button5 = "Súhlasím s umiestnením";
    t.Button6 = "Zmeniť umiestnenie";
    t.Button11 = "Ukončiť inštaláciu";
    t.GroupBox5 = "  Výber adresára  ";
    t.Button7 = "Pokračovať";
    t.Button8 = "Nový adresár";
    t.Button9 = "Ukočiť inštaláciu";
    t.Button10 = "Vytvor a nastav";
    t.Button15 = "Vrátiť späť";
    t.Label13 = "Licencia k programu:";
    t.Button12 = "Súhlasím";
    t.Button13 = "Nesúhlasím";
    t.Label14 = "Pre inštaláciu  je málo miesta. Vyžaduje sa:";
    t.Button14 = "Ok";
    t.Label17 = "Spracovávam inštalačný súbor - načítavam subory...";
    t.MsgFailed = "Inštalácia sa nepodarila!";
    t.MsgNoDir = "Nepodarilo sa vytvoriť adresár";
    t.MsgSuccess = "Inštalácia bola úspešná!";
    // The std::string around the first literal makes + join the texts, since two bare literals
    // cannot be added.
    t.MsgCredit = std::string("Tento inštalačný balík bol vytvorený programom Kovrin ") + kWebAddress;
    return t;
}

TLanguageTexts CzechUtf8()
{
    TLanguageTexts t;
    t.GroupBox1 = "  Přehled práce  ";
    t.Label1 = "Instaluji soubor:";
    t.Label29Prefix = "Rozbaluji instalační soubor:";
    t.Label31 = "Spracovávam instalační soubor...";
    t.GroupBox3 = "  Průvodce instalací softwaru  ";
    t.Label6 = "Chcete nainstalovat software:";
    t.Button3 = "Ano";
    t.Button4 = "Ne";
    t.GroupBox4 = "  Nastavení adresáře  ";
    t.Label8 = "Aktuálne nastavený adresář pro tento software je:";
    t.Button5 = "Souhlasím s cestou";
    t.Button6 = "Změnit cestu";
    t.Button11 = "Ukončit instalaci";
    t.GroupBox5 = "  Výběr adresáře  ";
    t.Button7 = "Pokračovat";
    t.Button8 = "Nový adresář";
    t.Button9 = "Ukočit instalaci";
    t.Button10 = "Vytvořit a nastavit";
    t.Button15 = "Vrátit zpět";
    t.Label13 = "Licence k programu:";
    t.Button12 = "Souhlasím";
    t.Button13 = "Nesouhlasím";
    t.Label14 = "Pro instalaci je málo místa. Vyžaduje se:";
    t.Button14 = "Ok";
    t.Label17 = "Spracovávam instalační soubor - načítavají se subory...";
    t.MsgFailed = "Instalace se nezdařila!";
    t.MsgNoDir = "Nepodařilo se vytvořit adresář";
    t.MsgSuccess = "Instalace byla úspěšná!";
    t.MsgCredit = std::string("Tento instalační balík byl vytvořen programem Kovrin ") + kWebAddress;
    return t;
}

TLanguageTexts EnglishUtf8()
{
    TLanguageTexts t;
    t.GroupBox1 = "  View work  ";
    t.Label1 = "Installing file:";
    t.Label29Prefix = "Decompressing install file:";
    t.Label31 = "Loading installed files...";
    t.GroupBox3 = "  Software installation guide  ";
    t.Label6 = "Do you want to install software:";
    t.Button3 = "Yes";
    t.Button4 = "No";
    t.GroupBox4 = "  Directory setting  ";
    t.Label8 = "Set directory for this software is";
    t.Button5 = "I agree with placement";
    t.Button6 = "Change install path";
    t.Button11 = "Cancel";
    t.GroupBox5 = "  Select directory  ";
    t.Button7 = "Continue";
    t.Button8 = "New directory";
    t.Button9 = "Cancel";
    t.Button10 = "Create and set";
    t.Button15 = "Back";
    t.Label13 = "Program license:";
    t.Button12 = "I agree";
    t.Button13 = "I disagree";
    t.Label14 = "Not enough space for installation. Requested is:";
    t.Button14 = "Ok";
    t.Label17 = "Loading installed file - reading files...";
    t.MsgFailed = "Instalation failed!";
    t.MsgNoDir = "Failed to create directory";
    t.MsgSuccess = "Setup completed successfully";
    // Unlike the other two languages, the English credit has no web text appended.
    t.MsgCredit = "This instalation package was created by program Kovrin";
    return t;
}

}  // namespace

// All three tables are built on the first call, whatever language is asked for, because control
// passes every static declaration before the switch. Function-local statics are initialised only
// once, even with concurrent callers.
const TLanguageTexts& LanguageTexts(TLanguage language)
{
    static const TLanguageTexts slovak = ToCp1250(SlovakUtf8());
    static const TLanguageTexts czech = ToCp1250(CzechUtf8());
    static const TLanguageTexts english = ToCp1250(EnglishUtf8());
    switch (language) {
    case TLanguage::Slovak:
        return slovak;
    case TLanguage::Czech:
        return czech;
    case TLanguage::English:
        // English, and any value outside the enum, falls through to the English table.
        break;
    }
    return english;
}

// Compares the code as text, unlike LanguageTexts, so it can be used before any TLanguage has been
// chosen.
const std::string& CorruptedMessage(const std::string& languageCode)
{
    // The Slovak and Czech texts match those languages' MsgFailed, while the English text differs
    // from the English MsgFailed.
    static const std::string slovak = Utf8ToCp1250("Inštalácia sa nepodarila!");
    static const std::string czech = Utf8ToCp1250("Instalace se nezdařila!");
    // Pure ASCII, so it is used without conversion.
    static const std::string english = "Installation corrupted!";
    if (languageCode == "1") return slovak;
    if (languageCode == "2") return czech;
    return english;
}

const std::string& NoTempDirMessage()
{
    // Plain ASCII in one language, usable before any language is chosen.
    static const std::string text = "No exists Temp Directory! Application Closed!";
    return text;
}

const std::string& LanguageItemSlovak()
{
    // "Slovensky" is pure ASCII and needs no conversion, unlike the Czech item.
    static const std::string text = "Slovensky";
    return text;
}

const std::string& LanguageItemCzech()
{
    // Converted so that it compares equal to the Windows-1250 item the language list holds.
    static const std::string text = Utf8ToCp1250("Česky");
    return text;
}

const std::string& LanguageItemEnglish()
{
    static const std::string text = "English";
    return text;
}

}  // namespace kovrin::setup
