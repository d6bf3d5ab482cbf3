// State shared by the bzip2 streams.
#include "bz_record.h"

namespace kovrin {

// SourcePos records where the source stood at creation, so the first Read starts there even if the
// source has moved since.
TCustomBZip2Stream::TCustomBZip2Stream(TStream& source)
    : SourceStream(source), SourcePos(source.Position()), Record(std::make_unique<TBzRecord>()),
      InputBuffer{}
{
    // These are set before any derived constructor starts the decoder.
    Record->Stream.bzalloc = BzAllocBlock;
    Record->Stream.bzfree = BzReleaseBlock;
    Record->Stream.opaque = nullptr;
}

TCustomBZip2Stream::~TCustomBZip2Stream() = default;

void TCustomBZip2Stream::NotifyProgress()
{
    if (OnProgress)
        OnProgress(Position());
}

}  // namespace kovrin
