// Registration rules of the module table.
#include "power_arc_modules.h"

#include <cstring>

#include "bz_lib.h"
#include "module_library.h"

namespace kovrin {
namespace {

const char* const ModuleSignature = "AA6F3C60-37D7-11D4-B4BF-D80DBEC04C01";

// A function-local static, so the table exists on first use whatever the order of static
// initialisation; every function here goes through it.
std::vector<TPowerArcModule>& Table()
{
    static std::vector<TPowerArcModule> table;
    return table;
}

// The names follow one another, each ended by its NUL; an empty name ends the list.
std::vector<std::string> OptionNames(const char* names)
{
    std::vector<std::string> list;
    // A null pointer gives an empty list. For example, "a\0bc\0\0" yields "a" and "bc": strlen + 1
    // steps past each terminator, and the empty name stops the loop.
    for (const char* name = names; name != nullptr && *name != '\0'; name += std::strlen(name) + 1)
        list.emplace_back(name);
    return list;
}

int32_t FindModuleID(const char* moduleID)
{
    const auto& table = Table();
    for (size_t i = 0; i < table.size(); ++i)
        if (std::memcmp(table[i].ModuleInfo->ModuleID, moduleID, sizeof table[i].ModuleInfo->ModuleID) == 0)
            return static_cast<int32_t>(i);
    return -1;
}

void RegisterBuiltInModule()
{
    // The built-in record has no library, exports or Decompress. InitPowerArcModules pushes it
    // first, so it sits at index 0.
    TPowerArcModule builtIn;
    builtIn.ModuleInfo = GetBZIPModuleInfo();
    builtIn.OptionList = OptionNames(builtIn.ModuleInfo->OptionNames);
    Table().push_back(std::move(builtIn));
}

bool IsFit(const TPowerArcModule& module)
{
    const char* signature = module.ModuleInfo->Signature;
    // A module counts only with the exact signature and all four exports. The three compression
    // exports are only checked, never called.
    return signature != nullptr && std::strcmp(signature, ModuleSignature) == 0 &&
           module.SetOptions != nullptr && module.Compress != nullptr && module.CompressMem != nullptr &&
           module.Decompress != nullptr;
}

}  // namespace

const std::vector<TPowerArcModule>& PowerArcModules()
{
    return Table();
}

int32_t LoadPowerArcModule(const std::string& fileName)
{
    TPowerArcModule module;
    // On the posix build the loader always returns null, so every library load returns -1 there.
    module.LibraryHandle = LoadModuleLibrary(ProgramFolder() + fileName);
    if (module.LibraryHandle == nullptr)
        return -1;
    module.LibraryName = fileName;
    const auto getInfo = reinterpret_cast<TGetPowerArcModuleInfo>(
        FindModuleExport(module.LibraryHandle, "GetPowerArcModuleInfo"));
    // A library without GetPowerArcModuleInfo, or whose call returns null, is released before its
    // ID is read.
    module.ModuleInfo = getInfo != nullptr ? getInfo() : nullptr;
    if (module.ModuleInfo == nullptr) {
        ReleaseModuleLibrary(module.LibraryHandle);
        return -1;
    }
    // The first registration of an ID wins: nothing replaces the built-in module.
    const int32_t registered = FindModuleID(module.ModuleInfo->ModuleID);
    if (registered >= 0) {
        ReleaseModuleLibrary(module.LibraryHandle);
        return registered;
    }
    module.SetOptions = FindModuleExport(module.LibraryHandle, "SetOptions");
    module.Compress = FindModuleExport(module.LibraryHandle, "Compress");
    module.CompressMem = FindModuleExport(module.LibraryHandle, "CompressMem");
    module.Decompress =
        reinterpret_cast<TModuleDecompress>(FindModuleExport(module.LibraryHandle, "Decompress"));
    if (!IsFit(module)) {
        ReleaseModuleLibrary(module.LibraryHandle);
        return -1;
    }
    // The option list is walked only after IsFit, so the list of an unfit library is never read.
    module.OptionList = OptionNames(module.ModuleInfo->OptionNames);
    Table().push_back(std::move(module));
    return static_cast<int32_t>(Table().size()) - 1;
}

void InitPowerArcModules()
{
    RegisterBuiltInModule();
    // The results are ignored: a missing or unfit library just leaves no entry.
    for (const char* name : {"ZedadODEZ.dll", "DodirOZE.dll", "RevurOVE.dll"})
        LoadPowerArcModule(name);
}

void DonePowerArcModules()
{
    // The built-in entry has no handle and is skipped. The table is cleared right after, so no
    // entry keeps a ModuleInfo that pointed into a released library.
    for (TPowerArcModule& module : Table())
        if (module.LibraryHandle != nullptr)
            ReleaseModuleLibrary(module.LibraryHandle);
    Table().clear();
}

}  // namespace kovrin
