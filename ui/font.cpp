// Shared GDI fonts, made on first use.
#include "font.h"

#include <map>
#include <tuple>

namespace kovrin::ui {

HFONT FontHandle(const TFont& font)
{
    using Key = std::tuple<std::wstring, int, bool>;
    static std::map<Key, HFONT> fonts;
    const Key key{font.Name, font.Height, font.Bold};
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    // The system substitutes the nearest face when this one is missing.
    HFONT handle = CreateFontW(font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                               FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
    fonts.emplace(key, handle);
    return handle;
}

}  // namespace kovrin::ui
