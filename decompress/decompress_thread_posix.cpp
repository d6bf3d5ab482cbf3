// Module libraries are Windows DLLs, so natively no library stream exists and no worker is made.
#include "decompress_thread.h"

namespace kovrin {

std::unique_ptr<TModuleWorker> StartDecompressThread(TStream& /*source*/, TModuleDecompress /*decompress*/)
{
    return nullptr;
}

}  // namespace kovrin
