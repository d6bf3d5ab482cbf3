// The PowerArc stream: picks the module by the stream's ID and hands out what it decodes.
#include "power_arc.h"

#include <cstring>

#include "bz_lib.h"
#include "decompress_thread.h"
#include "power_arc_modules.h"

namespace kovrin {
namespace {

constexpr int32_t ModuleIDSize = 8;

[[noreturn]] void RaiseInvalidOperation()
{
    throw EPowerArcError("Invalid stream operation");
}

// A linear search that compares all 8 ID bytes without a terminator. The first match wins, so the
// built-in module at index 0 can never be shadowed; returns -1 when nothing matches.
int32_t FindModule(const char (&moduleID)[ModuleIDSize])
{
    const auto& modules = PowerArcModules();
    for (size_t i = 0; i < modules.size(); ++i)
        if (std::memcmp(modules[i].ModuleInfo->ModuleID, moduleID, ModuleIDSize) == 0)
            return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

TPowerArcDecompressStream::TPowerArcDecompressStream(TStream& source) : SourceStream(source)
{
    char moduleID[ModuleIDSize];
    // A source shorter than 8 bytes leaves ModuleIndex at -1, so it raises the same error as an
    // unknown ID.
    if (SourceStream.Read(moduleID, ModuleIDSize) == ModuleIDSize)
        ModuleIndex = FindModule(moduleID);
    if (ModuleIndex < 0)
        throw EPowerArcError("Invalid acrhive index");
    // Index 0 is the built-in bzip2 module. It decodes in-line through a bzip2 stream over the
    // same source, and its progress comes from that stream's event rather than from Read.
    if (ModuleIndex == 0) {
        BZStream = std::make_unique<TBZDecompressionStream>(SourceStream);
        BZStream->OnProgress = [this](int64_t decoded) { DoProgress(decoded); };
    }
}

// The worker's destructor closes the pipe's read end and waits for the worker to finish.
TPowerArcDecompressStream::~TPowerArcDecompressStream() = default;

int32_t TPowerArcDecompressStream::Read(void* buffer, int32_t count)
{
    if (count <= 0)
        return 0;
    if (BZStream) {
        const int32_t got = BZStream->Read(buffer, count);
        // A 0 at the end adds nothing to the count, and no progress is raised here, because the
        // bzip2 stream has already raised it.
        BytesDelivered += got;
        return got;
    }
    const int32_t got = ReadFromModule(buffer, count);
    // The -1 at the end of the data must neither lower the count nor raise progress.
    if (got > 0) {
        BytesDelivered += got;
        DoProgress(BytesDelivered);
    }
    return got;
}

int32_t TPowerArcDecompressStream::ReadFromModule(void* buffer, int32_t count)
{
    // The flag stops a failed start from being retried: Worker stays null, and every later read
    // returns -1.
    if (!WorkerStarted) {
        WorkerStarted = true;
        Worker = StartDecompressThread(SourceStream, PowerArcModules()[ModuleIndex].Decompress);
    }
    // Without a pipe the data ends at once.
    return Worker ? Worker->ReadPipe(buffer, count) : -1;
}

int32_t TPowerArcDecompressStream::Write(const void* /*buffer*/, int32_t /*count*/)
{
    RaiseInvalidOperation();
}

int64_t TPowerArcDecompressStream::Seek(int64_t offset, TSeekOrigin origin)
{
    // Only the position query is answered, from the running count of delivered bytes.
    if (offset != 0 || origin != soFromCurrent)
        RaiseInvalidOperation();
    return BytesDelivered;
}

void TPowerArcDecompressStream::DoProgress(int64_t position)
{
    if (OnProgress)
        OnProgress(position);
}

}  // namespace kovrin
