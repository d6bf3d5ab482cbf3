// What the end-to-end tests of setup share: the program under test, sample
// packages, the temporary folders setup uses, and one run of the program.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "gui_driver.h"
#include "package_builder.h"
#include "test_files.h"

namespace kovrin::e2e {

std::filesystem::path SetupProgram();
const std::string& SetupProgramBytes();

// The user's temporary folder as the system reports it, with its backslash.
std::filesystem::path UserTempFolder();
// "C:\Temp\", the one setup takes when started in the temporary folder.
std::filesystem::path RootTempFolder();
// Whether a file or folder exists; never throws, also not while setup holds it open.
bool Exists(const std::filesystem::path& path);
// The files start-up may leave in a temporary folder.
void RemoveStartupFiles(const std::filesystem::path& folder);

// A package with a title longer than 30 characters and a description longer
// than 60, and the given LG values (nullopt leaves the key out).
package::Package SamplePackage(std::optional<std::string> sk, std::optional<std::string> cz,
                               std::optional<std::string> en);

// The trailer that package would get, changed by edit.
std::string EditedTrailer(const package::Package& package,
                          const std::function<void(package::TrailerFields&)>& edit);

// setup.exe copied with a package into a scratch folder, started there.
class SetupRun {
public:
    SetupRun() = default;
    // The program file gets the package appended.
    void WriteEmbedded(const package::Package& package, const package::EmbeddedOptions& options = {});
    // The bare program with install.dat (cut or padded to descriptionSize) beside it.
    void WriteExternal(const package::Package& package, std::optional<size_t> descriptionSize);
    void Start(const std::optional<std::filesystem::path>& currentFolder = std::nullopt);

    const std::filesystem::path& Folder() const { return folder_.Path(); }
    gui::Process& Process() { return *process_; }
    bool Started() const { return process_.has_value(); }
    // The main form once it is shown; fails the test when it never is.
    HWND Form();
    HWND Control(const std::wstring& designName) { return gui::Control(Form(), designName); }
    std::wstring Text(const std::wstring& designName) { return gui::Text(Control(designName)); }
    bool Visible(const std::wstring& designName) { return gui::Visible(Control(designName)); }

    // Waits for the end; the text of any message box shown meanwhile (each
    // answered), empty when none. False in ended when it did not end.
    std::wstring WaitForSilentEnd(bool* ended);

private:
    test::ScratchDir folder_;
    std::optional<gui::Process> process_;
    HWND form_ = nullptr;
};

// Starts every test with no start-up files in either temporary folder and
// keeps a screenshot of the screen when a test fails.
class SetupTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    SetupRun run_;
};

}  // namespace kovrin::e2e
