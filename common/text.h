// Windows-1250 text: every text the system keeps is single-byte Central
// European; it becomes Unicode only where it reaches the operating system.
#pragma once

#include <string>
#include <string_view>

namespace kovrin {

// Bytes the code page leaves undefined map to the same C1 code point, so a
// conversion there and back keeps every byte.
std::u16string DecodeCp1250(std::string_view text);
// Characters outside the code page become '?'.
std::string EncodeCp1250(std::u16string_view text);

std::string Cp1250ToUtf8(std::string_view text);
std::string Utf8ToCp1250(std::string_view text);

char UpperCaseCp1250(char c);
// Case-insensitive equality over the code page's letters.
bool SameTextCp1250(std::string_view a, std::string_view b);

}  // namespace kovrin
