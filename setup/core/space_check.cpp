/*
 * Turns the package's required megabytes into bytes and compares that against free space. A
 * required size that fails to convert counts as zero.
 */
#include "space_check.h"

#include "integer_text.h"

namespace kovrin {

int64_t DefaultFolderRequirement(const std::string& requiredMB, int32_t dataFileSize)
{
    int32_t megabytes = 0;
    try {
        megabytes = StrToInt(requiredMB);
    } catch (const EConvertError&) {
        megabytes = 0;
    }
    // For example, "5" and 2000 give 5002000.
    return int64_t(megabytes) * 1000000 + dataFileSize;
}

bool DefaultFolderHasRoom(int64_t requirement, int64_t freeBytes, int32_t dataFileSize)
{
    return requirement <= freeBytes - dataFileSize;
}

}  // namespace kovrin
