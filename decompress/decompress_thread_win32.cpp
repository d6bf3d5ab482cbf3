// The worker thread of a module-library stream and its anonymous pipe.
//
// How it works:
// - The first Read of the stream creates an anonymous pipe with a
//   16384-byte buffer and starts one worker thread. The worker calls the
//   library's "Decompress" once, with two callbacks: the read callback takes
//   module data from the source stream (from then on only the worker touches
//   the source), the write callback writes the decoded bytes into the pipe
//   and blocks while the pipe is full.
// - The reading thread takes the bytes out of the pipe; its ReadFile blocks
//   while the pipe is empty. When "Decompress" returns (or raises, which is
//   dropped) the worker closes the write end, so the reader sees the end of
//   the data once the pipe is drained, and only then sets DecodeDone.
// - Destruction closes the read end first: a worker blocked in a write, or
//   writing later, gets -1 and "Decompress" returns. The destroying thread
//   then polls DecodeDone, yielding between tests, and waits for the thread.
// - The pipe is the only data channel and DecodeDone the only other shared
//   state; no lock is taken. The worker never touches a window: progress is
//   raised by Read on the reading thread.
#include <windows.h>

#include <atomic>

#include "decompress_thread.h"

namespace kovrin {
namespace {

constexpr DWORD PipeBufferSize = 16384;

class TDecompressThread final : public TModuleWorker {
public:
    TDecompressThread(TStream& source, TModuleDecompress decompress, HANDLE readPipe, HANDLE writePipe)
        : Source(source), Decompress(decompress), ReadEnd(readPipe), WriteEnd(writePipe)
    {
    }

    ~TDecompressThread() override
    {
        CloseHandle(ReadEnd);
        if (Thread == nullptr) {
            CloseHandle(WriteEnd);
            return;
        }
        while (!DecodeDone.load())
            SwitchToThread();
        WaitForSingleObject(Thread, INFINITE);
        CloseHandle(Thread);
    }

    // False when the thread cannot be made.
    bool Start()
    {
        Thread = CreateThread(nullptr, 0, &ThreadProc, this, 0, nullptr);
        return Thread != nullptr;
    }

    int32_t ReadPipe(void* buffer, int32_t count) override
    {
        int32_t result = 0;
        auto* out = static_cast<char*>(buffer);
        while (count > 0) {
            DWORD got = 0;
            if (!ReadFile(ReadEnd, out + result, static_cast<DWORD>(count), &got, nullptr) || got == 0) {
                if (result == 0)
                    result = -1;
                break;
            }
            result += static_cast<int32_t>(got);
            count -= static_cast<int32_t>(got);
            // Let the worker refill the pipe.
            SwitchToThread();
        }
        return result;
    }

private:
    static DWORD WINAPI ThreadProc(void* self)
    {
        static_cast<TDecompressThread*>(self)->Execute();
        return 0;
    }

    void Execute()
    {
        try {
            Decompress(this, &ModuleReadCallback, &ModuleWriteCallback);
        } catch (...) {
            // A failing module just ends its data early.
        }
        CloseHandle(WriteEnd);
        DecodeDone.store(true);
    }

    // An exception must not unwind through the library's frames: a source
    // that fails ends the module data instead.
    static int32_t KOVRIN_STDCALL ModuleReadCallback(void* userData, void* buffer, int32_t size)
    {
        if (size <= 0 || buffer == nullptr)
            return 0;
        try {
            const int32_t got = static_cast<TDecompressThread*>(userData)->Source.Read(buffer, size);
            return got > 0 ? got : 0;
        } catch (...) {
            return 0;
        }
    }

    static int32_t KOVRIN_STDCALL ModuleWriteCallback(void* userData, void* buffer, int32_t size)
    {
        if (size < 0 || (size > 0 && buffer == nullptr))
            return -1;
        const HANDLE writeEnd = static_cast<TDecompressThread*>(userData)->WriteEnd;
        const auto* in = static_cast<const char*>(buffer);
        int32_t written = 0;
        while (written < size) {
            DWORD put = 0;
            if (!WriteFile(writeEnd, in + written, static_cast<DWORD>(size - written), &put, nullptr))
                return -1;
            written += static_cast<int32_t>(put);
        }
        return written;
    }

    TStream& Source;
    const TModuleDecompress Decompress;
    const HANDLE ReadEnd;
    const HANDLE WriteEnd;
    HANDLE Thread = nullptr;
    std::atomic<bool> DecodeDone{false};
};

}  // namespace

std::unique_ptr<TModuleWorker> StartDecompressThread(TStream& source, TModuleDecompress decompress)
{
    HANDLE readPipe = nullptr;
    HANDLE writePipe = nullptr;
    if (!CreatePipe(&readPipe, &writePipe, nullptr, PipeBufferSize))
        return nullptr;
    auto worker = std::make_unique<TDecompressThread>(source, decompress, readPipe, writePipe);
    if (!worker->Start())
        return nullptr;
    return worker;
}

}  // namespace kovrin
