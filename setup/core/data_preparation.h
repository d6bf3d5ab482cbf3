// The window-free steps between the description and the folder page: which
// plain data file the readers open, the chunked copy of embedded data with
// its progress, and the licence text taken from the data file's start.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "stream.h"

namespace kovrin {

// The name the embedded data is always copied to, whatever Meno says.
inline constexpr const char* kEmbeddedDataCopyName = "data.cab.datt";

// The licence range cannot be read from the plain data file.
class ELicenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The plain data file of a package: method "0" embedded reads the copy under
// Meno + ".datt", method "0" external the data file itself (relative to the
// folder the wizard started in), methods "1" and "2" the decoded Meno + ".dat".
std::string PlainDataFilePath(const std::string& dataMethod, bool externalPackage,
                              const std::string& tempDir, const std::string& dataFileName);

// step of steps as a percentage, rounded to the nearest integer with a half
// going to the even neighbour; 0 when steps is not positive.
int32_t PercentDone(int64_t step, int64_t steps);

// Number of chunks of chunkSize that hold length bytes (the last one may be
// shorter); 0 for a length that is not positive.
int64_t ChunkCount(int64_t length, int32_t chunkSize);

// Copies length bytes from source's position to target's, one chunk of
// buffer's size at a time; afterChunk(i, chunks) follows chunk i (from 1).
// Raises EStreamError when a chunk moves fewer bytes than asked, so a cut
// program file or a full disk never passes for a complete copy.
void CopyInChunks(TStream& source, TStream& target, int64_t length, std::vector<char>& buffer,
                  const std::function<void(int64_t chunk, int64_t chunks)>& afterChunk);

// Copies data positions 1 to firstEntryStart - 1 (the licence text) from the
// plain data file's start into licence. afterEachByte runs once per byte;
// the bytes themselves move through a buffer. Raises ELicenceError when the
// range starts before position 1 or reaches past the data file's end.
void CopyLicenceText(TStream& data, TStream& licence, int64_t firstEntryStart,
                     const std::function<void()>& afterEachByte);

// The text with every line break (CR LF, LF CR, a lone CR or LF) as CR LF, as a
// multi-line edit area needs it.
std::string AdjustLineBreaks(const std::string& text);

}  // namespace kovrin
