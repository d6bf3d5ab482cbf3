// The process-wide table of compression modules: the built-in bzip2 module, then module libraries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "power_arc_module_info.h"

namespace kovrin {

// An export that must exist but is never called.
using TUncalledExport = void (*)();

struct TPowerArcModule {
    std::string LibraryName;       // empty for the built-in module
    void* LibraryHandle = nullptr;  // none for the built-in module
    const TPowerArcModuleInfo* ModuleInfo = nullptr;
    std::vector<std::string> OptionList;
    TUncalledExport SetOptions = nullptr;
    TUncalledExport Compress = nullptr;
    TUncalledExport CompressMem = nullptr;
    TModuleDecompress Decompress = nullptr;  // null for the built-in module
};

// Index 0 is always the built-in module. Filled only at start-up and read
// without a lock afterwards, also from worker threads.
const std::vector<TPowerArcModule>& PowerArcModules();

// Once, before the application object is initialised: the built-in module,
// then "ZedadODEZ.dll", "DodirOZE.dll" and "RevurOVE.dll" from the folder of
// the program, each skipped silently when missing or unfit.
void InitPowerArcModules();

// Loads FileName from the program's folder. Returns the module's table index:
// a new entry, or the earlier entry with the same module ID (the new library
// is released then); -1 for a library that is missing or unfit. Never raises.
int32_t LoadPowerArcModule(const std::string& fileName);

// Once, at shut-down: releases every library in index order and empties the table.
void DonePowerArcModules();

}  // namespace kovrin
