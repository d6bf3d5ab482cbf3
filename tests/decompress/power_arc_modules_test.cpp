// Registration rules of the module table, with test modules copied under the three real names
// beside a program that builds the table in a scratch folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "test_files.h"

namespace kovrin {
namespace {

namespace fs = std::filesystem;

fs::path OwnFolder()
{
    // GetModuleFileNameW with no module handle gives the running program's path; its folder holds
    // the probe and the test modules.
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path();
}

// Runs the table probe in folder and returns what it wrote.
std::string RunProbe(const fs::path& folder)
{
    const fs::path probe = folder / "module_table_probe.exe";
    const fs::path out = folder / "table.txt";
    // Both paths are quoted. CreateProcessW may write into its command line, so a writable buffer
    // from the std::wstring is passed.
    std::wstring command = L"\"" + probe.wstring() + L"\" \"" + out.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // folder is also the probe's working directory, and the probe sits beside only the libraries
    // copied there.
    if (!CreateProcessW(probe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process))
        return "probe did not start";
    // A probe still running after 60 seconds reports STILL_ACTIVE, which is nonzero and gives
    // "probe failed". exitCode starts at 1, so a failed query also counts as failure.
    WaitForSingleObject(process.hProcess, 60000);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (exitCode != 0)
        return "probe failed";
    // The error strings never equal a table, so a failed start shows up in the EXPECT_EQ message.
    return test::ReadBytes(out);
}

struct TTableCase {
    const char* name;
    // The key is the file name in the scratch folder; the value is the test module file copied
    // under that name.
    std::map<std::string, std::string> libraries;  // real name -> test module file ("" = junk)
    const char* table;
};

// Expected probe output has one "index ID library options" line per entry, with "-" for the
// built-in entry 0, then each load result: -1 for none, otherwise the entry index. In
// FirstOfTwoSameIDsStays, the second SAME0001 library adds no entry and DodirOZE.dll loads as
// entry 1. In AllThreeInOrder, indexes follow the real names, not the copied files.
const TTableCase TableCases[] = {
    {"NoLibraries", {},
     "0 BZIP0001 -\n"
     "load ZedadODEZ.dll -1\nload DodirOZE.dll -1\nload RevurOVE.dll -1\n"},
    {"AllThreeInOrder",
     {{"ZedadODEZ.dll", "RevurOVE.dll"}, {"DodirOZE.dll", "DodirOZE.dll"}, {"RevurOVE.dll", "ZedadODEZ.dll"}},
     "0 BZIP0001 -\n1 PASS0001 ZedadODEZ.dll Level Mode\n2 FAIL0001 DodirOZE.dll\n3 GENR0001 RevurOVE.dll\n"
     "load ZedadODEZ.dll 1\nload DodirOZE.dll 2\nload RevurOVE.dll 3\n"},
    {"BuiltInIDCannotBeReplaced", {{"ZedadODEZ.dll", "pa_bzip_id.dll"}},
     "0 BZIP0001 -\n"
     "load ZedadODEZ.dll 0\nload DodirOZE.dll -1\nload RevurOVE.dll -1\n"},
    {"FirstOfTwoSameIDsStays",
     {{"ZedadODEZ.dll", "pa_same_a.dll"}, {"DodirOZE.dll", "pa_same_b.dll"}, {"RevurOVE.dll", "RevurOVE.dll"}},
     "0 BZIP0001 -\n1 SAME0001 ZedadODEZ.dll A\n2 PASS0001 RevurOVE.dll Level Mode\n"
     "load ZedadODEZ.dll 1\nload DodirOZE.dll 1\nload RevurOVE.dll 2\n"},
    {"UnfitLibrariesAreSkipped",
     {{"ZedadODEZ.dll", "pa_no_compress_mem.dll"}, {"DodirOZE.dll", "pa_bad_signature.dll"},
      {"RevurOVE.dll", "pa_no_info.dll"}},
     "0 BZIP0001 -\n"
     "load ZedadODEZ.dll -1\nload DodirOZE.dll -1\nload RevurOVE.dll -1\n"},
    {"NotALibraryIsSkipped", {{"ZedadODEZ.dll", ""}, {"RevurOVE.dll", "DodirOZE.dll"}},
     "0 BZIP0001 -\n1 FAIL0001 RevurOVE.dll\n"
     "load ZedadODEZ.dll -1\nload DodirOZE.dll -1\nload RevurOVE.dll 1\n"},
};

class ModuleTable : public ::testing::TestWithParam<TTableCase> {};

TEST_P(ModuleTable, HoldsWhatTheRulesAdmit)
{
    const TTableCase& c = GetParam();
    test::ScratchDir scratch;
    const fs::path here = OwnFolder();
    // Only the probe and the case's libraries are in scratch, so no other module can enter the
    // table.
    fs::copy_file(here / "module_table_probe.exe", scratch.Path() / "module_table_probe.exe");
    for (const auto& [realName, module] : c.libraries) {
        if (module.empty())
            test::WriteBytes(scratch.Path() / realName, "MZ not a library");
        else
            fs::copy_file(here / module, scratch.Path() / realName);
    }
    EXPECT_EQ(RunProbe(scratch.Path()), c.table);
}

INSTANTIATE_TEST_SUITE_P(Rules, ModuleTable, ::testing::ValuesIn(TableCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kovrin
