// Windows-1250 text for the wide-character Win32 API, and back.
#pragma once

#include <string>
#include <string_view>

#include "text.h"

namespace kovrin {

inline std::wstring Wide(std::string_view text)
{
    const std::u16string u = DecodeCp1250(text);
    return std::wstring(u.begin(), u.end());
}

inline std::string Narrow(std::wstring_view text)
{
    return EncodeCp1250(std::u16string(text.begin(), text.end()));
}

}  // namespace kovrin
