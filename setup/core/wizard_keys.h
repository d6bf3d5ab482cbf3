// The keys of install.dat that the wizard reads outside the welcome page's
// yes button: the start page's languages and titles, and the block table of
// LZRW1-KH data.
#pragma once

#include <cstdint>
#include <string>

#include "big_ini_file.h"

namespace kovrin {

struct TWizardStart {
    std::string LangSK;       // LG SK; "1" exactly offers Slovak
    std::string LangCZ;       // LG CZ
    std::string LangEN;       // LG EN
    std::string Title;        // InstalSub MenoTitul, uncut
    std::string Description;  // InstalSub NText, uncut
};

TWizardStart ReadWizardStart(const TBigIniFile& ini);

// SUM Pak: the number of LZRW1-KH blocks of an embedded package ("0" when missing).
int32_t ReadBlockCount(const TBigIniFile& ini);
// PAK NovPak<i>, i from 1: the stored size of block i. It has no default, so a
// missing key raises EConvertError like any other non-number.
int32_t ReadStoredBlockSize(const TBigIniFile& ini, int32_t i);

}  // namespace kovrin
