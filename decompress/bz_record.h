// libbz2's stream record as the bzip2 streams hold it; only their sources include this.
#pragma once

#include <bzlib.h>

#include "bz_lib.h"

namespace kovrin {

struct TCustomBZip2Stream::TBzRecord {
    bz_stream Stream{};
};

}  // namespace kovrin
