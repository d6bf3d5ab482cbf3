// Failures of the bzip2 streams, and libbz2's internal-error hook where the
// library leaves it to the program.
#include <bzlib.h>

#include <string>

#include "bz_lib.h"

namespace kovrin {

int CheckBzDecompress(int value)
{
    if (value < 0)
        throw EBZDecompressionError("error " + std::to_string(value));
    return value;
}

}  // namespace kovrin

#ifdef BZ_NO_STDIO
// libbz2 built without stdio calls this on a broken internal invariant; it is
// compiled with -fexceptions, so the exception unwinds through its frames.
extern "C" void bz_internal_error(int errcode)
{
    throw kovrin::EBZip2Error("Compression Error " + std::to_string(errcode));
}
#endif
