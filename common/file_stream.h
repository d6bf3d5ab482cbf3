// A stream over a named file.
#pragma once

#include <string>

#include "os_file.h"
#include "stream.h"

namespace kovrin {

enum TFileMode { fmOpenRead, fmOpenWrite, fmOpenReadWrite, fmCreate };

class TFileStream : public TStream {
public:
    // Raises EStreamError naming the file when it cannot be opened.
    TFileStream(const std::string& fileName, TFileMode mode);
    ~TFileStream() override;

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    // Raises when the bytes cannot be made durable.
    void Flush();

    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
    os::FileHandle handle_;
};

}  // namespace kovrin
