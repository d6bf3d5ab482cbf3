// The two parts of a SuboryProjekt value: the relative folder the entry goes
// into below the install folder, and its file name.
#pragma once

#include <string>
#include <string_view>

namespace kovrin {

struct TEntryPath {
    std::string SubDir;    // up to and including the last "\" or ":"; empty when none
    std::string FileName;  // the rest, cut to 255 characters
};

TEntryPath SplitEntryPath(std::string_view value);

}  // namespace kovrin
