// The record and the entry points by which a compression module library meets the module table.
#pragma once

#include <cstddef>
#include <cstdint>

// Module libraries are called with the platform's convention for exports:
// stdcall on 32-bit Windows (a no-op elsewhere).
#if defined(_WIN32)
#define KOVRIN_STDCALL __stdcall
#else
#define KOVRIN_STDCALL
#endif

namespace kovrin {

// Module libraries hand this across the library boundary, so the layout is
// fixed: 32 bytes on the 32-bit target, the natural layout elsewhere.
struct TPowerArcModuleInfo {
    const char* Signature;    // must be "AA6F3C60-37D7-11D4-B4BF-D80DBEC04C01"
    const char* ModuleName;   // not read by the system
    const char* Description;  // not read by the system
    const char* OptionNames;  // NUL-terminated names, ended by an empty name
    int32_t Reserved1;        // not read by the system
    int32_t Reserved2;        // not read by the system
    char ModuleID[8];         // no terminator; begins every stream the module decodes
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(TPowerArcModuleInfo) == 32, "module libraries expect a 32-byte record");
static_assert(offsetof(TPowerArcModuleInfo, Signature) == 0);
static_assert(offsetof(TPowerArcModuleInfo, ModuleName) == 4);
static_assert(offsetof(TPowerArcModuleInfo, Description) == 8);
static_assert(offsetof(TPowerArcModuleInfo, OptionNames) == 12);
static_assert(offsetof(TPowerArcModuleInfo, Reserved1) == 16);
static_assert(offsetof(TPowerArcModuleInfo, Reserved2) == 20);
static_assert(offsetof(TPowerArcModuleInfo, ModuleID) == 24);
#endif

// Both callbacks get back the UserData that "Decompress" was given.
// Read: up to size bytes of module data, 0 at the end of the source.
// Write: all size bytes into the stream, or -1 once nobody reads any more.
using TModuleCallback = int32_t(KOVRIN_STDCALL*)(void* userData, void* buffer, int32_t size);

// The exports "GetPowerArcModuleInfo" and "Decompress". "Decompress" returns
// when it has finished, and as soon as a write returns -1; its result is ignored.
using TGetPowerArcModuleInfo = const TPowerArcModuleInfo*(KOVRIN_STDCALL*)();
using TModuleDecompress = int32_t(KOVRIN_STDCALL*)(void* userData, TModuleCallback read,
                                                    TModuleCallback write);

}  // namespace kovrin
