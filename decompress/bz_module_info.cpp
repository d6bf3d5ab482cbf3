// The record of the built-in bzip2 module.
#include "bz_lib.h"

namespace kovrin {
namespace {

const TPowerArcModuleInfo BZIPModuleInfo = {
    "AA6F3C60-37D7-11D4-B4BF-D80DBEC04C01",
    "BZIP",
    "BWT Compression engine (bzip2)",
    "",  // no options: the list is its empty terminating name
    209,
    209,
    {'B', 'Z', 'I', 'P', '0', '0', '0', '1'},
};

}  // namespace

const TPowerArcModuleInfo* GetBZIPModuleInfo()
{
    return &BZIPModuleInfo;
}

}  // namespace kovrin
