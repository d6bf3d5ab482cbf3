// Builds the module table from the libraries beside it and writes it into the file named by its argument:
// per entry "index ID library options", then the result of loading each library name once more.
#include <fstream>
#include <string>

#include "power_arc_modules.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    kovrin::InitPowerArcModules();
    std::ofstream out(argv[1], std::ios::binary);
    const auto& modules = kovrin::PowerArcModules();
    for (size_t i = 0; i < modules.size(); ++i) {
        out << i << ' ' << std::string(modules[i].ModuleInfo->ModuleID, 8) << ' '
            << (modules[i].LibraryName.empty() ? "-" : modules[i].LibraryName);
        for (const std::string& option : modules[i].OptionList)
            out << ' ' << option;
        out << '\n';
    }
    for (const char* name : {"ZedadODEZ.dll", "DodirOZE.dll", "RevurOVE.dll"})
        out << "load " << name << ' ' << kovrin::LoadPowerArcModule(name) << '\n';
    kovrin::DonePowerArcModules();
    return 0;
}
