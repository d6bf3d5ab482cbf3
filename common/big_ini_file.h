// INI text as the package description and the installation record use it:
// lines kept byte for byte, names matched without regard to case, and the
// file rewritten whole only when a line was added or changed.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kovrin {

class EIniSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TBigIniFile {
public:
    // A missing file gives an empty INI; one that exists but cannot be read
    // raises EStreamError.
    explicit TBigIniFile(std::string fileName);
    // Writes back when modified, silently: a failure here cannot be reported,
    // so callers that must know call Save first.
    ~TBigIniFile();
    TBigIniFile(const TBigIniFile&) = delete;
    TBigIniFile& operator=(const TBigIniFile&) = delete;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Writes the text beside the file and puts it in the file's place in one
    // step; raises EIniSaveError and leaves the file as it was when that fails.
    void Save();
    bool Modified() const { return modified_; }
    // The object will not write itself when freed; what it holds stays as it is.
    void ForgetChanges() { modified_ = false; }
    const std::string& FileName() const { return fileName_; }
    // The file's text as Save writes it.
    std::string Text() const;

private:
    struct Section {
        std::string name;
        std::vector<std::string> lines;
    };

    void Load();
    void AddLine(std::string_view line, Section*& current);
    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;

    std::string fileName_;
    std::vector<Section> sections_;
    bool modified_ = false;
};

}  // namespace kovrin
