// The free-space check of the proposed folder, in 64 bits so that a large
// required size is honoured rather than wrapped.
#pragma once

#include <cstdint>
#include <string>

namespace kovrin {

// Task18 millions of bytes plus the data file's length; the length alone
// when Task18 is 0 or no number.
int64_t DefaultFolderRequirement(const std::string& requiredMB, int32_t dataFileSize);

// The data file is still on the drive while it is copied out, so its length
// is taken off the free bytes first; an equal requirement passes.
bool DefaultFolderHasRoom(int64_t requirement, int64_t freeBytes, int32_t dataFileSize);

}  // namespace kovrin
