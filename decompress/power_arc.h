// Read-only stream over a PowerArc stream: an 8-byte module ID, then data one registered module decodes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include "stream.h"

namespace kovrin {

// "Invalid acrhive index" (the module ID is missing or unknown), "Invalid stream operation".
class EPowerArcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TBZDecompressionStream;
class TModuleWorker;

// Called with the number of bytes decoded so far, on the thread that reads.
using TPowerArcProgressEvent = std::function<void(int64_t decoded)>;

// The source is not owned; nobody else may touch it while this stream exists,
// and it must be freed only after this stream. Needs InitPowerArcModules.
class TPowerArcDecompressStream : public TStream {
public:
    // Reads the module ID. Raises EPowerArcError "Invalid acrhive index" when
    // fewer than 8 bytes are there or no registered module has that ID, and
    // passes on a failure of the bzip2 stream's creation.
    explicit TPowerArcDecompressStream(TStream& source);
    // Stops a running worker first: it closes the pipe's read end and waits
    // until the worker has finished.
    ~TPowerArcDecompressStream() override;

    // 0 for count <= 0. Built-in module: count, a short count at the end of
    // the source, then 0; bad data raises the bzip2 stream's error. Module
    // library: count, a short count when the data ends, then -1; a failing
    // library just ends its data early.
    int32_t Read(void* buffer, int32_t count) override;
    // Raises EPowerArcError "Invalid stream operation".
    int32_t Write(const void* buffer, int32_t count) override;
    // Only Seek(0, soFromCurrent) is allowed: the bytes delivered so far.
    // Anything else raises EPowerArcError "Invalid stream operation".
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;

    TPowerArcProgressEvent OnProgress;

private:
    void DoProgress(int64_t position);
    int32_t ReadFromModule(void* buffer, int32_t count);

    TStream& SourceStream;
    int32_t ModuleIndex = -1;
    // The worker thread with its pipe; started by the first Read of a module-library stream.
    std::unique_ptr<TModuleWorker> Worker;
    bool WorkerStarted = false;
    int64_t BytesDelivered = 0;
    std::unique_ptr<TBZDecompressionStream> BZStream;
};

}  // namespace kovrin
