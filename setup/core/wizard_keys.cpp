/*
 * Reads fixed install.dat keys through TBigIniFile. The language flags and start-page texts come
 * back as strings with defaults. The block counts go through StrToInt, so a non-number raises
 * EConvertError to the caller.
 */
#include "wizard_keys.h"

#include "integer_text.h"

namespace kovrin {

TWizardStart ReadWizardStart(const TBigIniFile& ini)
{
    TWizardStart start;
    start.LangSK = ini.ReadString("LG", "SK", "0");
    start.LangCZ = ini.ReadString("LG", "CZ", "0");
    start.LangEN = ini.ReadString("LG", "EN", "0");
    start.Title = ini.ReadString("InstalSub", "MenoTitul", "");
    start.Description = ini.ReadString("InstalSub", "NText", "");
    return start;
}

int32_t ReadBlockCount(const TBigIniFile& ini)
{
    return StrToInt(ini.ReadString("SUM", "Pak", "0"));
}

int32_t ReadStoredBlockSize(const TBigIniFile& ini, int32_t i)
{
    return StrToInt(ini.ReadString("PAK", "NovPak" + std::to_string(i), ""));
}

}  // namespace kovrin
