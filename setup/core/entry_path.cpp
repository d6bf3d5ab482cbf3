/*
 * Splits an entry path after its last backslash or colon into a folder that keeps the separator
 * and a file name cut to 255 characters.
 */
#include "entry_path.h"

namespace kovrin {
namespace {

constexpr size_t kMaxFileName = 255;

}  // namespace

TEntryPath SplitEntryPath(std::string_view value)
{
    const size_t separator = value.find_last_of("\\:");
    const size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
    return {std::string(value.substr(0, nameStart)),
            std::string(value.substr(nameStart, kMaxFileName))};
}

}  // namespace kovrin
