// The window-free arithmetic and texts of the install engine: the chunks of
// an entry, its progress figures and texts, the folders a destination needs,
// the system folder, and the entries a package may not install.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "package_description.h"

namespace kovrin {

inline constexpr int32_t kCopyChunkSize = 32720;

// How an entry of Len bytes is copied: Full chunks of kCopyChunkSize, then
// one of Rest bytes when Rest > 0.
struct TChunkPlan {
    int32_t Full = 0;
    int32_t Rest = 0;
    int32_t Chunks = 0;
    // Bytes of chunk i (from 1).
    int32_t SizeOf(int32_t i) const { return i > Full ? Rest : kCopyChunkSize; }
};
TChunkPlan ChunkPlanFor(int32_t length);

// The share of a drive in use, in percent, from its free and total bytes;
// 0 when the total is 0 or the drive could not be read (both -1).
int32_t DiskUsedPercent(int64_t freeBytes, int64_t totalBytes);

// text when it has at most 50 characters, else "..." and its last 50.
std::string ShortenedToFifty(const std::string& text);

// "[n -> N]".
std::string EntryCounterText(int32_t n, int32_t count);

// Every prefix of dir that ends at one of its backslashes, shortest first:
// the folders a walk down to dir passes through ("C:\", "C:\a\", "C:\a\b\").
std::vector<std::string> FolderPrefixes(const std::string& dir);

// windowsDir + "system\" when that folder exists, else + "system32\" when
// that one does, else windowsDir itself (which ends with a backslash).
std::string SystemFolderFor(const std::string& windowsDir,
                            const std::function<bool(const std::string&)>& folderExists);

// The first entry whose path would put its file outside its destination
// folder (a part "..", a drive, a share or a path from the root; "/" counts
// as a separator as Windows reads it); -1 when every entry stays inside.
int32_t FirstEscapingEntry(const TPackageDescription& description);

}  // namespace kovrin
