// Dynamic libraries by full path: the platform's loader, thinly wrapped.
#pragma once

#include <string>

namespace kovrin {

// The folder of the running program, with a trailing separator.
std::string ProgramFolder();
// Null when the library cannot be loaded.
void* LoadModuleLibrary(const std::string& path);
// Any export; cast to its real type before a call.
using TModuleExport = void (*)();

// Null when the library has no export of that name.
TModuleExport FindModuleExport(void* library, const char* name);
void ReleaseModuleLibrary(void* library);

}  // namespace kovrin
