// Shared set-up of the end-to-end tests of setup.
#include "setup_session.h"

#include <chrono>
#include <stdexcept>

namespace kovrin::e2e {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// make_preferred turns the configured program path into backslash separators, so it is handled and
// printed as a Windows path.
fs::path SetupProgram() { return fs::path(KOVRIN_SETUP_EXE).make_preferred(); }

const std::string& SetupProgramBytes()
{
    // The program is read on the first call and kept for the rest of the test process, so every
    // embedded and external package is built from the same bytes. C++ makes the initialisation of
    // a function-local static thread-safe.
    static const std::string bytes = test::ReadBytes(SetupProgram());
    return bytes;
}

// GetTempPathW returns the path length without the terminating null. The path ends with a
// backslash, which TempFolderAsCurrent depends on when it drops the last character.
fs::path UserTempFolder()
{
    wchar_t buffer[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    // A zero length means the call failed. Without this folder the tests cannot tell where setup
    // puts its start-up files, so the test stops here.
    if (length == 0)
        throw std::runtime_error("no temporary folder");
    return fs::path(std::wstring(buffer, length));
}

// This is a fixed folder with a trailing backslash. The start-up tests expect setup to use it when
// setup is started from the user's temporary folder itself.
fs::path RootTempFolder() { return fs::path(L"C:\\Temp\\"); }

bool Exists(const fs::path& path)
{
    // GetFileAttributesW returns INVALID_FILE_ATTRIBUTES for a missing path and for any other
    // failure, so both read as absent.
    return GetFileAttributesW(path.wstring().c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RemoveStartupFiles(const fs::path& folder)
{
    // The error_code overloads of remove report a missing file instead of throwing, so a folder
    // that holds neither file is not an error.
    std::error_code ignored;
    fs::remove(folder / "install.dat", ignored);
    fs::remove(folder / "data.cab.datt", ignored);
}

package::Package SamplePackage(std::optional<std::string> sk, std::optional<std::string> cz,
                               std::optional<std::string> en)
{
    package::Package package;
    package.licence = "Licence\r\nSecond line\r\n";
    package.entries = {{"tagpad.exe", "MZ tag editor", package::EntryKind::Program},
                       {"help\\index.html", "<html></html>", package::EntryKind::Program}};
    package::PackageSettings& s = package.settings;
    // The title is longer than 30 characters and the description longer than 60. The wizard tests
    // compare the labels with only the first 30 and 60 characters.
    s.title = "Pemvik HTML Editor for Windows and Friends";
    s.description = "A small editor for web pages, with tag snippets and a tag list dialog";
    s.defaultDir = "Pemvik\\";
    s.slovak = std::move(sk);
    s.czech = std::move(cz);
    s.english = std::move(en);
    return package;
}

std::string EditedTrailer(const package::Package& package,
                          const std::function<void(package::TrailerFields&)>& edit)
{
    // The package is laid out with the same three sizes a real embedded build uses: the program,
    // the data file and the description. The unedited fields therefore match what
    // BuildEmbeddedPackage would append.
    const auto layout = package::LayOutEmbedded(SetupProgramBytes().size(),
                                                package::BuildDataFile(package).size(),
                                                package::BuildDescription(package).size());
    package::TrailerFields fields = package::TrailerFor(layout, package.settings.method);
    // An edit that does nothing yields the normal trailer, which MissingMarkerTest then changes
    // one byte at a time.
    edit(fields);
    return package::FormatTrailer(fields);
}

void SetupRun::WriteEmbedded(const package::Package& package, const package::EmbeddedOptions& options)
{
    // Options can replace the trailer or the description with text made by the test.
    test::WriteBytes(Folder() / "setup.exe",
                     package::BuildEmbeddedPackage(SetupProgramBytes(), package, options));
}

void SetupRun::WriteExternal(const package::Package& package, std::optional<size_t> descriptionSize)
{
    // The bare program goes in first, then the package files beside it in the same scratch folder.
    // descriptionSize is passed through so install.dat can be cut or padded.
    test::WriteBytes(Folder() / "setup.exe", SetupProgramBytes());
    package::WriteExternalPackage(Folder(), Folder(), package, descriptionSize);
}

void SetupRun::Start(const std::optional<fs::path>& currentFolder)
{
    // WriteEmbedded or WriteExternal must run first, because they put setup.exe in place. The
    // current folder defaults to the scratch folder, and the start-up tests pass the temporary
    // folder instead.
    process_.emplace(Folder() / "setup.exe", currentFolder.value_or(Folder()));
}

HWND SetupRun::Form()
{
    // The handle is looked up once and cached in form_, and later calls return it without waiting.
    // Start must have run first, because process_ is dereferenced here.
    if (!form_) {
        const auto form = gui::WaitForForm(*process_);
        if (!form)
            throw std::runtime_error("setup showed no main form");
        form_ = *form;
    }
    return form_;
}

std::wstring SetupRun::WaitForSilentEnd(bool* ended)
{
    std::wstring messages;
    // Each round waits 50 ms for an exit until gui::kDefaultWait has passed, so the loop ends even
    // if setup hangs.
    const auto deadline = std::chrono::steady_clock::now() + gui::kDefaultWait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (process_->WaitForExit(50ms)) {
            *ended = true;
            return messages;
        }
        // A box found here is one the test did not expect. Its text is collected so the caller's
        // comparison with an empty string fails. The box is also answered, and the 200 ms pump
        // lets setup react before the next check.
        if (auto box = gui::FindMessageBox(*process_)) {
            messages += box->text + L"\n";
            gui::AnswerMessageBox(*box);
            gui::Pump(200ms);
        }
    }
    *ended = false;
    // On a timeout, the messages gathered so far are still returned for the failure report.
    return messages;
}

void SetupTest::SetUp()
{
    // Both folders are cleared because setup picks one of them depending on its current folder,
    // and the tests check which one got the files.
    RemoveStartupFiles(UserTempFolder());
    RemoveStartupFiles(RootTempFolder());
}

void SetupTest::TearDown()
{
    // A screenshot is kept only for a failed test that started setup. A passing test, or one that
    // failed before Start, leaves nothing.
    if (!HasFailure() || !run_.Started())
        return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterized test names contain '/', which would otherwise turn the file name into
    // subfolders.
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    const fs::path folder = fs::path(KOVRIN_FAILURE_SHOTS).make_preferred();
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    gui::SaveScreenshot(folder / (name + ".bmp"));
}

}  // namespace kovrin::e2e
