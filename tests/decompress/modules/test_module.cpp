// A module library for the tests, built once per behaviour and module ID.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "power_arc_module_info.h"

#ifndef MODULE_SIGNATURE
#define MODULE_SIGNATURE "AA6F3C60-37D7-11D4-B4BF-D80DBEC04C01"
#endif
#if MODULE_OPTION_SET == 1
#define MODULE_OPTIONS "Level\0Mode\0"
#elif MODULE_OPTION_SET == 2
#define MODULE_OPTIONS "A\0"
#elif MODULE_OPTION_SET == 3
#define MODULE_OPTIONS "B\0"
#else
#define MODULE_OPTIONS ""
#endif

#define MODULE_EXPORT extern "C" __declspec(dllexport)

using kovrin::TModuleCallback;

namespace {

#ifndef MODULE_NO_INFO
const kovrin::TPowerArcModuleInfo Info = {
    MODULE_SIGNATURE, "TEST", "test module", MODULE_OPTIONS, 0, 0,
    {MODULE_ID[0], MODULE_ID[1], MODULE_ID[2], MODULE_ID[3], MODULE_ID[4], MODULE_ID[5], MODULE_ID[6],
     MODULE_ID[7]},
};
#endif

// Copies its input to its output.
[[maybe_unused]] void PassThrough(void* userData, TModuleCallback read, TModuleCallback write)
{
    std::vector<char> buffer(8192);
    for (;;) {
        const int32_t got = read(userData, buffer.data(), static_cast<int32_t>(buffer.size()));
        if (got <= 0 || write(userData, buffer.data(), got) < 0)
            return;
    }
}

int32_t ReadInt(void* userData, TModuleCallback read)
{
    int32_t value = 0;
    return read(userData, &value, sizeof value) == sizeof value ? value : 0;
}

// Input: byte count and piece size, 4 bytes each; output: that many bytes
// (byte i is i mod 251) in writes of that size.
[[maybe_unused]] void Generate(void* userData, TModuleCallback read, TModuleCallback write)
{
    const int32_t total = ReadInt(userData, read);
    const int32_t piece = ReadInt(userData, read);
    if (piece <= 0)
        return;
    std::vector<char> buffer(static_cast<size_t>(piece));
    for (int32_t done = 0; done < total;) {
        const int32_t size = total - done < piece ? total - done : piece;
        for (int32_t i = 0; i < size; ++i)
            buffer[static_cast<size_t>(i)] = static_cast<char>((done + i) % 251);
        if (write(userData, buffer.data(), size) != size)
            return;
        done += size;
    }
}

// Writes 500 bytes, then fails the way a broken decoder does.
[[maybe_unused]] void FailAfter500(void* userData, TModuleCallback /*read*/, TModuleCallback write)
{
    std::vector<char> buffer(500, 'x');
    write(userData, buffer.data(), 500);
    throw std::runtime_error("damaged module data");
}

}  // namespace

MODULE_EXPORT const kovrin::TPowerArcModuleInfo* KOVRIN_STDCALL GetPowerArcModuleInfo()
{
#ifdef MODULE_NO_INFO
    return nullptr;
#else
    return &Info;
#endif
}

MODULE_EXPORT int32_t KOVRIN_STDCALL Decompress(void* userData, TModuleCallback read, TModuleCallback write)
{
    MODULE_BEHAVIOUR(userData, read, write);
    return 0;
}

MODULE_EXPORT int32_t KOVRIN_STDCALL SetOptions(const char* /*options*/)
{
    return 0;
}

MODULE_EXPORT int32_t KOVRIN_STDCALL Compress(void* /*userData*/, TModuleCallback /*read*/,
                                              TModuleCallback /*write*/)
{
    return -1;
}

#ifndef MODULE_NO_COMPRESS_MEM
MODULE_EXPORT int32_t KOVRIN_STDCALL CompressMem(const void* /*in*/, int32_t /*inSize*/, void* /*out*/,
                                                 int32_t /*outSize*/)
{
    return -1;
}
#endif
