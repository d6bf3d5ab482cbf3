/*
 * Formats today's date and the current time with the user-default locale, returning the wide
 * result as narrow text, or empty text when formatting fails.
 */
#include "regional_formats.h"

#include <windows.h>

#include "wide_text.h"

namespace kovrin::setup {

std::string ShortDateText()
{
    wchar_t text[128];
    const int length = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, 128);
    return length > 0 ? Narrow(text) : std::string();
}

std::string LongTimeText()
{
    wchar_t text[128];
    const int length = GetTimeFormatW(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text, 128);
    return length > 0 ? Narrow(text) : std::string();
}

}  // namespace kovrin::setup
