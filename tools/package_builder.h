// Builds setup packages: the data file, install.dat and the 400-byte trailer,
// embedded into a copy of the setup program or laid out as an external
// package. Also builds deliberately broken packages for failure tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kovrin::package {

// The character that trailer byte 299 and the key Task8 carry.
enum class DataMethod : char { Stored = '0', Lzrw1 = '1', PowerArc = '2' };

enum class EntryKind { Program, WindowsFolder, SystemFolder };

struct PackageEntry {
    std::string name;   // Windows-1250; may start with a relative folder ending in "\"
    std::string bytes;
    EntryKind kind = EntryKind::Program;
};

struct Shortcut {
    int entry = 0;
    std::string name;
};

// A key written after the generated ones, into its section (appended when new).
struct ExtraKey {
    std::string section;
    std::string key;
    std::string value;
};

// The settings of install.dat; every text is Windows-1250. A language value
// of nullopt leaves its key out.
struct PackageSettings {
    std::string title;        // MenoTitul
    std::string description;  // NText
    std::string dataFileName = "data.cab";
    std::string defaultDir;   // DefDir, below "C:\", ending with "\"
    std::optional<std::string> slovak = "0", czech = "0", english = "0";
    bool licencePage = false;
    bool showGauges = false;
    bool uninstallerShortcut = false;
    std::string requiredMB = "0";
    std::vector<Shortcut> startMenu;
    std::vector<Shortcut> desktop;
    std::vector<std::string> tempFiles;
    std::vector<ExtraKey> extraKeys;
    DataMethod method = DataMethod::Stored;
};

struct Package {
    std::string licence;  // Windows-1250 with CR LF line ends
    std::vector<PackageEntry> entries;
    PackageSettings settings;
};

// Data positions (1-based, inclusive) of one entry in the plain data file.
struct EntrySpan {
    int64_t first = 0;
    int64_t last = 0;
};

// The spans follow the licence text back to back; entries must come in the
// order program, Windows folder, system folder (std::invalid_argument else).
std::vector<EntrySpan> LayOutEntries(const Package& package);

// The plain data file: the licence text, then every entry's bytes.
std::string BuildPlainData(const Package& package);
// The data file in the package's data method; only Stored is implemented,
// the others raise std::invalid_argument.
std::string BuildDataFile(const Package& package);

// install.dat as INI text with CR LF line ends.
std::string BuildDescription(const Package& package);
// Appends a filler section so that the text has exactly `size` bytes;
// a text already that long or longer is cut to it.
std::string FitDescription(std::string description, size_t size);

constexpr size_t kTrailerSize = 400;

// The numbers a trailer carries, as text so that broken ones can be written.
struct TrailerFields {
    std::string dataStart;      // X: file offset of data position 1
    std::string dataEnd;        // Y: file offset of the byte after the data file
    std::string trailerOffset;  // the trailer's own file offset
    char method = '0';
    char markerL = 'L', marker0 = '0', markerD = 'D';
};

// 400 bytes with "0" fill; raises std::invalid_argument when the numbers do
// not fit their fields.
std::string FormatTrailer(const TrailerFields& fields);

// Where the parts of an embedded package lie in the package file.
struct EmbeddedLayout {
    int64_t dataStart = 0;       // X
    int64_t dataEnd = 0;         // Y
    int64_t trailerOffset = 0;
};

EmbeddedLayout LayOutEmbedded(size_t programSize, size_t dataSize, size_t descriptionSize);
TrailerFields TrailerFor(const EmbeddedLayout& layout, DataMethod method);

// Ways to break an embedded package on purpose.
struct EmbeddedOptions {
    std::optional<std::string> description;  // replaces the generated install.dat
    std::optional<std::string> trailer;      // replaces the generated trailer (any bytes)
};

// program, 0x00, data file, 0x00, install.dat, trailer.
std::string BuildEmbeddedPackage(const std::string& program, const Package& package,
                                 const EmbeddedOptions& options = {});

// Failures raise std::runtime_error naming the file.
void WriteEmbeddedPackage(const std::filesystem::path& program, const std::filesystem::path& output,
                          const Package& package, const EmbeddedOptions& options = {});
// install.dat into descriptionFolder (the program's folder), the data file
// under its name into dataFolder. A descriptionSize pads or cuts install.dat.
void WriteExternalPackage(const std::filesystem::path& descriptionFolder,
                          const std::filesystem::path& dataFolder, const Package& package,
                          std::optional<size_t> descriptionSize = std::nullopt);

}  // namespace kovrin::package
