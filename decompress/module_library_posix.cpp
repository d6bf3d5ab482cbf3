// Module libraries are Windows DLLs: natively none can be loaded, so the table holds only the built-in module.
#include "module_library.h"

namespace kovrin {

std::string ProgramFolder()
{
    return {};
}

void* LoadModuleLibrary(const std::string& /*path*/)
{
    return nullptr;
}

TModuleExport FindModuleExport(void* /*library*/, const char* /*name*/)
{
    return nullptr;
}

void ReleaseModuleLibrary(void* /*library*/) {}

}  // namespace kovrin
