// Package builder: lays out the data file, writes install.dat and the trailer.
#include "package_builder.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "text.h"

namespace kovrin::package {
namespace fs = std::filesystem;

namespace {

// install.dat as ordered sections of key=value lines.
class IniText {
public:
    // Replaces the value of an existing key where it stands, or appends a new key at the end of
    // its section. The section itself is created at the end on first use. Vectors instead of maps
    // keep this insertion order, and the text is written in that order.
    void Set(const std::string& section, const std::string& key, const std::string& value)
    {
        auto& lines = SectionLines(section);
        for (auto& line : lines) {
            if (line.first == key) {
                line.second = value;
                return;
            }
        }
        lines.emplace_back(key, value);
    }

    // Writes each section as a header, its lines, then one empty line, all with CR LF ends. For
    // example, Set("A","k","v") gives "[A]\r\nk=v\r\n\r\n". A section with no keys writes nothing.
    std::string Text() const
    {
        std::string text;
        for (const auto& [name, lines] : sections_) {
            if (lines.empty())
                continue;
            text += "[" + name + "]\r\n";
            for (const auto& [key, value] : lines)
                text += key + "=" + value + "\r\n";
            text += "\r\n";
        }
        return text;
    }

private:
    // The returned reference points into sections_. Set uses it before any other section can be
    // added, because a later emplace_back may reallocate the vector.
    std::vector<std::pair<std::string, std::string>>& SectionLines(const std::string& name)
    {
        for (auto& section : sections_) {
            if (section.first == name)
                return section.second;
        }
        sections_.emplace_back(name, std::vector<std::pair<std::string, std::string>>{});
        return sections_.back().second;
    }

    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sections_;
};

std::string Flag(bool on) { return on ? "1" : "0"; }

int CountKind(const Package& package, EntryKind kind)
{
    int count = 0;
    for (const auto& entry : package.entries)
        count += entry.kind == kind ? 1 : 0;
    return count;
}

// Writes the count, then one entry key and one name key per shortcut. For two start-menu shortcuts
// this gives PF=2, PF0, PFM0, PF1 and PFM1.
void WriteShortcuts(IniText& ini, const std::string& countKey, const std::string& nameKey,
                    const std::vector<Shortcut>& shortcuts)
{
    ini.Set("InstalSub", countKey, std::to_string(shortcuts.size()));
    for (size_t i = 0; i < shortcuts.size(); ++i) {
        ini.Set("InstalSub", countKey + std::to_string(i), std::to_string(shortcuts[i].entry));
        ini.Set("InstalSub", nameKey + std::to_string(i), shortcuts[i].name);
    }
}

void WriteLanguage(IniText& ini, const std::string& key, const std::optional<std::string>& value)
{
    if (value)
        ini.Set("LG", key, *value);
}

// The stream is checked only after close, so a failed open, write or final flush each raise the
// same error.
void WriteFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

// Reads in binary mode, so the bytes come back with no change to line ends.
std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Writes text into trailer at offset, which must stay below limit.
void PlaceField(std::string& trailer, size_t offset, const std::string& text, size_t limit)
{
    // limit is an exclusive end offset. For example, "101X151Y" placed at 0 ends at byte 8, which
    // is below 200. replace with an equal count overwrites in place, so the trailer keeps its
    // size.
    if (offset + text.size() > limit)
        throw std::invalid_argument("trailer field does not fit: " + text);
    trailer.replace(offset, text.size(), text);
}

}  // namespace

// Positions are 1-based, and the licence takes positions 1 through licence.size(). For a 10-byte
// licence followed by entries of 3 and 0 bytes, the spans are {11,13} and {14,13}, so an empty
// entry has last equal to first minus 1.
std::vector<EntrySpan> LayOutEntries(const Package& package)
{
    std::vector<EntrySpan> spans;
    int64_t next = int64_t(package.licence.size()) + 1;
    // Starting at the lowest kind lets any first entry through. After that, the kind may only stay
    // the same or rise in enum order.
    EntryKind previous = EntryKind::Program;
    for (const auto& entry : package.entries) {
        if (entry.kind < previous)
            throw std::invalid_argument("entries out of order: " + entry.name);
        previous = entry.kind;
        const int64_t first = next;
        next += int64_t(entry.bytes.size());
        spans.push_back({first, next - 1});
    }
    return spans;
}

std::string BuildPlainData(const Package& package)
{
    // Concatenates in the same order as LayOutEntries, so the spans index straight into this text.
    std::string data = package.licence;
    for (const auto& entry : package.entries)
        data += entry.bytes;
    return data;
}

std::string BuildDataFile(const Package& package)
{
    if (package.settings.method != DataMethod::Stored)
        throw std::invalid_argument("only stored data can be built");
    return BuildPlainData(package);
}

std::string BuildDescription(const Package& package)
{
    const PackageSettings& s = package.settings;
    // Computed first, so an entry order error is raised before anything is written.
    const std::vector<EntrySpan> spans = LayOutEntries(package);
    IniText ini;
    ini.Set("InstalSub", "Meno", s.dataFileName);
    ini.Set("InstalSub", "MenoTitul", s.title);
    ini.Set("InstalSub", "NText", s.description);
    ini.Set("InstalSub", "DefDir", s.defaultDir);
    ini.Set("InstalSub", "Pocet", std::to_string(CountKind(package, EntryKind::Program)));
    ini.Set("InstalSub", "WRP", std::to_string(CountKind(package, EntryKind::WindowsFolder)));
    ini.Set("InstalSub", "WSP", std::to_string(CountKind(package, EntryKind::SystemFolder)));
    ini.Set("InstalSub", "TMP", std::to_string(s.tempFiles.size()));
    ini.Set("InstalSub", "Task4", Flag(s.showGauges));
    ini.Set("InstalSub", "Task8", std::string(1, char(s.method)));
    ini.Set("InstalSub", "Task10", Flag(s.uninstallerShortcut));
    ini.Set("InstalSub", "Task18", s.requiredMB);
    WriteShortcuts(ini, "PF", "PFM", s.startMenu);
    WriteShortcuts(ini, "PL", "PLM", s.desktop);
    ini.Set("InstalSub", "Lic", s.licencePage ? "licencia" : "");
    WriteLanguage(ini, "SK", s.slovak);
    WriteLanguage(ini, "CZ", s.czech);
    WriteLanguage(ini, "EN", s.english);
    for (size_t i = 0; i < s.tempFiles.size(); ++i)
        ini.Set("TMP", std::to_string(i), s.tempFiles[i]);
    for (size_t n = 0; n < package.entries.size(); ++n) {
        const std::string number = std::to_string(n);
        ini.Set("SuboryProjekt", number, package.entries[n].name);
        ini.Set("SuboryProjekt", "AdrZac" + number, std::to_string(spans[n].first));
        ini.Set("SuboryProjekt", "AdrKon" + number, std::to_string(spans[n].last));
    }
    ini.Set("SUM", "Pak", "0");
    // Extra keys come last and go through Set, so a key that already exists in its section is
    // overwritten in place rather than written twice.
    for (const auto& extra : s.extraKeys)
        ini.Set(extra.section, extra.key, extra.value);
    return ini.Text();
}

std::string FitDescription(std::string description, size_t size)
{
    // The filler is a line without "=" in the last section, which readers ignore.
    if (description.size() < size)
        description.append(size - description.size(), 'x');
    // After padding the text already has exactly `size` bytes. Text that was longer is cut here.
    description.resize(size);
    return description;
}

std::string FormatTrailer(const TrailerFields& fields)
{
    // The fields laid out are: bytes 0-199 for "<start>X<end>Y", bytes 200-298 for "<offset>X",
    // byte 299 for the method, and bytes 349, 359 and 369 for the markers. Every other byte stays
    // '0'.
    std::string trailer(kTrailerSize, '0');
    const std::string numbers = fields.dataStart + "X" + fields.dataEnd + "Y";
    PlaceField(trailer, 0, numbers, 200);
    // The limit of 299 keeps the offset field off the method byte.
    PlaceField(trailer, 200, fields.trailerOffset + "X", 299);
    trailer[299] = fields.method;
    trailer[349] = fields.markerL;
    trailer[359] = fields.marker0;
    trailer[369] = fields.markerD;
    return trailer;
}

EmbeddedLayout LayOutEmbedded(size_t programSize, size_t dataSize, size_t descriptionSize)
{
    EmbeddedLayout layout;
    // These are 0-based file offsets. The program takes offsets 0 to programSize-1 and its 0x00
    // separator sits at programSize. With a program of 100, data of 50 and a description of 20,
    // dataStart is 101, dataEnd is 151 (the second 0x00), and trailerOffset is 172.
    layout.dataStart = int64_t(programSize) + 1;
    layout.dataEnd = layout.dataStart + int64_t(dataSize);
    layout.trailerOffset = layout.dataEnd + 1 + int64_t(descriptionSize);
    // The whole file, trailer included, must fit in a signed 32-bit size.
    if (layout.trailerOffset + int64_t(kTrailerSize) > std::numeric_limits<int32_t>::max())
        throw std::invalid_argument("a package must stay below 2 GiB");
    return layout;
}

TrailerFields TrailerFor(const EmbeddedLayout& layout, DataMethod method)
{
    TrailerFields fields;
    fields.dataStart = std::to_string(layout.dataStart);
    fields.dataEnd = std::to_string(layout.dataEnd);
    fields.trailerOffset = std::to_string(layout.trailerOffset);
    // The markers keep their defaults from TrailerFields.
    fields.method = char(method);
    return fields;
}

std::string BuildEmbeddedPackage(const std::string& program, const Package& package,
                                 const EmbeddedOptions& options)
{
    const std::string data = BuildDataFile(package);
    // value_or evaluates its argument first, so BuildDescription and its order check run even when
    // a replacement is given. The layout uses the size of whichever description is actually
    // written.
    const std::string description = options.description.value_or(BuildDescription(package));
    const EmbeddedLayout layout = LayOutEmbedded(program.size(), data.size(), description.size());
    const std::string trailer =
        options.trailer.value_or(FormatTrailer(TrailerFor(layout, package.settings.method)));

    std::string bytes;
    bytes.reserve(size_t(layout.trailerOffset) + trailer.size());
    bytes += program;
    bytes += '\0';
    bytes += data;
    bytes += '\0';
    bytes += description;
    bytes += trailer;
    return bytes;
}

void WriteEmbeddedPackage(const fs::path& program, const fs::path& output, const Package& package,
                          const EmbeddedOptions& options)
{
    // The whole program file is read into memory and combined there before anything is written.
    WriteFile(output, BuildEmbeddedPackage(ReadFile(program), package, options));
}

void WriteExternalPackage(const fs::path& descriptionFolder, const fs::path& dataFolder,
                          const Package& package, std::optional<size_t> descriptionSize)
{
    std::string description = BuildDescription(package);
    if (descriptionSize)
        description = FitDescription(std::move(description), *descriptionSize);
    // install.dat is written before the data file, so a failure writing the data file leaves
    // install.dat in place.
    WriteFile(descriptionFolder / "install.dat", description);
    WriteFile(dataFolder / fs::path(DecodeCp1250(package.settings.dataFileName)),
              BuildDataFile(package));
}

}  // namespace kovrin::package
