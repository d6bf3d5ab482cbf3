// The worker that runs a module library's "Decompress" and the pipe through which its bytes arrive.
#pragma once

#include <cstdint>
#include <memory>

#include "power_arc_module_info.h"
#include "stream.h"

namespace kovrin {

class TModuleWorker {
public:
    virtual ~TModuleWorker() = default;
    TModuleWorker(const TModuleWorker&) = delete;
    TModuleWorker& operator=(const TModuleWorker&) = delete;

    // Waits until count bytes have arrived or the data has ended; returns the
    // bytes read, or -1 when the data had already ended.
    virtual int32_t ReadPipe(void* buffer, int32_t count) = 0;

protected:
    TModuleWorker() = default;
};

// Starts a worker that decodes the rest of source through decompress; from
// then on only the worker touches source. Null when no pipe or thread can be made.
std::unique_ptr<TModuleWorker> StartDecompressThread(TStream& source, TModuleDecompress decompress);

}  // namespace kovrin
