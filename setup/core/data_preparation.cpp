// The window-free steps of making the data file plain and taking its licence text.
#include "data_preparation.h"

#include <algorithm>

namespace kovrin {
namespace {

constexpr int32_t kLicenceBufferSize = 65536;

}  // namespace

std::string PlainDataFilePath(const std::string& dataMethod, bool externalPackage,
                              const std::string& tempDir, const std::string& dataFileName)
{
    // Methods "1" and "2" decode into a ".dat" in the temp folder. Any other method reads the data
    // file itself for an external package, otherwise its ".datt" copy.
    if (dataMethod == "1" || dataMethod == "2")
        return tempDir + dataFileName + ".dat";
    if (externalPackage)
        return dataFileName;
    return tempDir + dataFileName + ".datt";
}

int32_t PercentDone(int64_t step, int64_t steps)
{
    if (steps <= 0)
        return 0;
    // Rounds half to even by comparing twice the remainder with steps. For example, 1 of 8 gives
    // 12 with rest 4; twice the rest equals 8 and 12 is even, so 12. By the same test, 3 of 8
    // gives 37 with rest 4, and 37 is odd, so 38.
    const int64_t scaled = step * 100;
    int64_t quotient = scaled / steps;
    const int64_t twiceRest = (scaled % steps) * 2;
    if (twiceRest > steps || (twiceRest == steps && quotient % 2 != 0))
        ++quotient;
    return static_cast<int32_t>(quotient);
}

int64_t ChunkCount(int64_t length, int32_t chunkSize)
{
    if (length <= 0 || chunkSize <= 0)
        return 0;
    // Rounds up: 10 bytes in chunks of 4 give (10 + 3) / 4 = 3.
    return (length + chunkSize - 1) / chunkSize;
}

void CopyInChunks(TStream& source, TStream& target, int64_t length, std::vector<char>& buffer,
                  const std::function<void(int64_t chunk, int64_t chunks)>& afterChunk)
{
    const auto chunkSize = static_cast<int32_t>(buffer.size());
    const int64_t chunks = ChunkCount(length, chunkSize);
    int64_t left = length;
    for (int64_t i = 1; i <= chunks; ++i) {
        // Every chunk is full except the last, which takes what is left; with 10 bytes and a
        // 4-byte buffer, that is 4, 4, 2.
        const auto count = static_cast<int32_t>(std::min<int64_t>(left, chunkSize));
        source.ReadBuffer(buffer.data(), count);
        target.WriteBuffer(buffer.data(), count);
        left -= count;
        // afterChunk runs only after the chunk is written, so progress never counts bytes that are
        // not yet in target.
        if (afterChunk)
            afterChunk(i, chunks);
    }
}

void CopyLicenceText(TStream& data, TStream& licence, int64_t firstEntryStart,
                     const std::function<void()>& afterEachByte)
{
    // The licence ends just before the first entry, so firstEntryStart 1 gives an empty text and 0
    // raises the error below.
    const int64_t length = firstEntryStart - 1;
    if (length < 0)
        throw ELicenceError("The licence text starts before the data file");
    // The buffer holds at most 65536 bytes; for an empty licence it is empty and the loop never
    // runs.
    std::vector<char> buffer(static_cast<size_t>(std::min<int64_t>(length, kLicenceBufferSize)));
    data.SetPosition(0);
    for (int64_t left = length; left > 0;) {
        const auto wanted = static_cast<int32_t>(std::min<int64_t>(left, kLicenceBufferSize));
        const int32_t got = data.Read(buffer.data(), wanted);
        // A short read means the data file ends inside the licence range.
        if (got != wanted)
            throw ELicenceError("The licence text reaches past the data file");
        // The callback runs once per byte read, before that chunk is written.
        for (int32_t i = 0; i < got; ++i) {
            if (afterEachByte)
                afterEachByte();
        }
        licence.WriteBuffer(buffer.data(), got);
        left -= got;
    }
}

std::string AdjustLineBreaks(const std::string& text)
{
    std::string adjusted;
    adjusted.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            adjusted += c;
            continue;
        }
        // For example, "a\rb\n\rc" becomes "a\r\nb\r\nc": a CR LF or LF CR pair counts as one
        // break, but "\n\n" stays two breaks.
        adjusted += "\r\n";
        const char pair = c == '\r' ? '\n' : '\r';
        if (i + 1 < text.size() && text[i + 1] == pair)
            ++i;
    }
    return adjusted;
}

}  // namespace kovrin
