/*
 * Implements the test file helpers declared in test_files.h. ScratchDir makes a randomly named
 * folder under the system temporary directory and removes it with everything inside when the
 * object is destroyed. ReadBytes and WriteBytes move whole files as binary strings and throw
 * std::runtime_error when the file cannot be opened or written. DataFile joins a relative name
 * onto the folder given by the KOVRIN_TEST_DATA macro.
 */
#include "test_files.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace kovrin::test {
namespace fs = std::filesystem;

ScratchDir::ScratchDir()
{
    std::random_device random;
    // The random suffix keeps the folders of separate ScratchDir objects apart.
    path_ = fs::temp_directory_path() / ("kovrin-test-" + std::to_string(random()));
    fs::create_directories(path_);
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    // Write permission is restored on every entry first, so files made read-only with SetReadOnly
    // do not stop remove_all; errors go to the error_code because a destructor must not throw.
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string ScratchDir::File(const std::string& name) const { return (path_ / name).string(); }

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // This one check catches both a file that failed to open and a write that failed partway.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

void SetReadOnly(const fs::path& file, bool readOnly)
{
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(file, write, readOnly ? fs::perm_options::remove : fs::perm_options::add);
}

fs::path DataFile(const std::string& relative) { return fs::path(KOVRIN_TEST_DATA) / relative; }

}  // namespace kovrin::test
