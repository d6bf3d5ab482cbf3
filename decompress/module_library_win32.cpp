// Module libraries through the Win32 loader.
#include <windows.h>

#include "module_library.h"
#include "wide_text.h"

namespace kovrin {

std::string ProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return Narrow(path.substr(0, path.find_last_of(L"\\/") + 1));
}

void* LoadModuleLibrary(const std::string& path)
{
    // A library that cannot be loaded must not make Windows ask the user anything.
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE library = LoadLibraryW(Wide(path).c_str());
    SetErrorMode(previous);
    return library;
}

TModuleExport FindModuleExport(void* library, const char* name)
{
    return reinterpret_cast<TModuleExport>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void ReleaseModuleLibrary(void* library)
{
    FreeLibrary(static_cast<HMODULE>(library));
}

}  // namespace kovrin
