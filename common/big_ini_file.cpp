/*
 * Holds an INI file as named sections of raw lines in file order. The constructor loads it through
 * ForEachLine and AddLine; ReadString and WriteString search those lines, and WriteString sets
 * modified_ only when a line is added or changed. Save writes Text to fileName_ plus ".new", puts
 * that in the file's place and clears modified_; the destructor saves while modified_ is still
 * set.
 */
#include "big_ini_file.h"

#include <memory>

#include "file_stream.h"
#include "os_file.h"
#include "text.h"

namespace kovrin {
namespace {

constexpr char kCtrlZ = 26;

bool IsSectionHeader(std::string_view line)
{
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// The key of a line is the text before its first "="; a line without one has none.
bool KeyMatches(std::string_view line, std::string_view key)
{
    // The key is not trimmed: in "a =1" the key is "a ", which does not match "a".
    const size_t eq = line.find('=');
    return eq != std::string_view::npos && SameTextCp1250(line.substr(0, eq), key);
}

std::string ReadWholeFile(const std::string& fileName)
{
    TFileStream file(fileName, fmOpenRead);
    std::string text;
    char buffer[65536];
    for (int32_t n; (n = file.Read(buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    return text;
}

// Lines end at CR LF, LF or a lone CR.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit)
{
    // Example: "a\r\n\r\nb" gives "a", "" and "b"; a final terminator adds no empty line.
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        visit(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
}

}  // namespace

TBigIniFile::TBigIniFile(std::string fileName) : fileName_(std::move(fileName)) { Load(); }

TBigIniFile::~TBigIniFile()
{
    if (!modified_)
        return;
    // An exception leaving a destructor would end the program, so a failed save is dropped here.
    try {
        Save();
    } catch (const std::exception&) {
    }
}

void TBigIniFile::Load()
{
    if (!os::FileExists(fileName_))
        return;
    const std::string text = ReadWholeFile(fileName_);
    // Stays null until the first header, so lines before any section are discarded.
    Section* current = nullptr;
    ForEachLine(text, [&](std::string_view line) { AddLine(line, current); });
}

void TBigIniFile::AddLine(std::string_view line, Section*& current)
{
    // Blank lines and a line holding only Ctrl-Z are dropped, so Text does not give them back.
    if (line.empty() || (line.size() == 1 && line[0] == kCtrlZ))
        return;
    if (IsSectionHeader(line)) {
        const std::string_view name = line.substr(1, line.size() - 2);
        if (FindSection(name)) {
            current = nullptr;  // a repeated section is dropped with its lines
        } else {
            sections_.push_back({std::string(name), {}});
            // Points into sections_; push_back may move the elements, which is why the pointer is
            // taken again after each one.
            current = &sections_.back();
        }
        return;
    }
    if (current)
        current->lines.emplace_back(line);
}

TBigIniFile::Section* TBigIniFile::FindSection(std::string_view name)
{
    for (Section& s : sections_)
        if (SameTextCp1250(s.name, name))
            return &s;
    return nullptr;
}

const TBigIniFile::Section* TBigIniFile::FindSection(std::string_view name) const
{
    return const_cast<TBigIniFile*>(this)->FindSection(name);
}

std::string TBigIniFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const
{
    // The first line with a matching key wins, and the value is everything after its first "=",
    // e.g. "p=a=b" gives "a=b".
    if (const Section* s = FindSection(section))
        for (const std::string& line : s->lines)
            if (KeyMatches(line, key))
                return line.substr(line.find('=') + 1);
    return std::string(defaultValue);
}

void TBigIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    std::string line;
    line.reserve(key.size() + 1 + value.size());
    line.append(key).append("=").append(value);

    Section* s = FindSection(section);
    if (!s) {
        sections_.push_back({std::string(section), {}});
        s = &sections_.back();
    }
    for (std::string& existing : s->lines) {
        if (KeyMatches(existing, key)) {
            // The replacement takes the caller's spelling of the key; an identical line leaves
            // modified_ unchanged, so writing the same value again does not cause a save.
            if (line != existing) {
                existing = std::move(line);
                modified_ = true;
            }
            return;
        }
    }
    s->lines.push_back(std::move(line));
    modified_ = true;
}

std::string TBigIniFile::Text() const
{
    std::string text;
    for (const Section& s : sections_) {
        // Sections without lines are left out; each section kept ends with a blank line, e.g.
        // "[s]\r\nk=v\r\n\r\n".
        if (s.lines.empty())
            continue;
        text.append("[").append(s.name).append("]\r\n");
        for (const std::string& line : s.lines)
            text.append(line).append("\r\n");
        text.append("\r\n");
    }
    return text;
}

void TBigIniFile::Save()
{
    const std::string failure = "Cannot write " + fileName_;
    if (os::IsReadOnly(fileName_))
        throw EIniSaveError(failure);
    const std::string temporary = fileName_ + ".new";
    try {
        const std::string text = Text();
        auto file = std::make_unique<TFileStream>(temporary, fmCreate);
        file->WriteBuffer(text.data(), int32_t(text.size()));
        file->Flush();
        // The file is closed before PutInPlace moves it.
        file.reset();
    } catch (const std::exception&) {
        os::RemoveFile(temporary);
        throw EIniSaveError(failure);
    }
    if (!os::PutInPlace(temporary, fileName_)) {
        os::RemoveFile(temporary);
        throw EIniSaveError(failure);
    }
    // Cleared only after the new text is in place, so after a failed Save the destructor tries
    // again.
    modified_ = false;
}

}  // namespace kovrin
