// Start-up of the wizard: the kind of package, the trailer check, the
// temporary folder and the copy of an embedded install.dat.
#include <algorithm>

#include "application.h"
#include "file_stream.h"
#include "message_box.h"
#include "os_file.h"
#include "package_trailer.h"
#include "system_folders.h"
#include "wizard_form.h"

namespace kovrin::setup {

using ui::Application;

namespace {

const char* const kDescriptionName = "install.dat";
const char* const kFallbackTempDir = "C:\\Temp";

// A byte of the file, counted back from its end.
char ByteFromEnd(TFileStream& file, int64_t size, int64_t fromEnd)
{
    // A fromEnd of 1 is the last byte. For example, with size 1000 it reads offset 999.
    char byte = '\0';
    file.SetPosition(size - fromEnd);
    file.ReadBuffer(&byte, 1);
    return byte;
}

std::string ReadField(TFileStream& file, int64_t offset)
{
    // Up to kTrailerNumberField bytes are read. A file that ends early gives a shorter field, and
    // a negative count gives an empty one.
    std::string field(kTrailerNumberField, '\0');
    file.SetPosition(offset);
    const int32_t got = file.Read(field.data(), kTrailerNumberField);
    field.resize(static_cast<size_t>(std::max(got, 0)));
    return field;
}

// An existing file is emptied.
void MakeEmptyFile(const std::string& path)
{
    // The stream exists only for this scope. Opening with fmCreate leaves a file of zero bytes.
    TFileStream file(path, fmCreate);
}

}  // namespace

// install.dat beside the program means an external package, and only its size is checked here. An
// unreadable file counts as size 0. Without that file, the trailer in the program's own file is
// checked instead.
void TForm1::FormCreate(TControl*)
{
    const std::string description = ProgramFolder() + kDescriptionName;
    if (!os::FileExists(description)) {
        CheckPackageTrailer();
        return;
    }
    int64_t size = 0;
    try {
        TFileStream file(description, fmOpenRead);
        size = file.Seek(0, soFromEnd);
    } catch (const EStreamError&) {
        size = 0;
    }
    if (size < kTrailerSize) Close();
}

// Reads one method byte and three marker bytes at fixed distances from the end. DataMethod changes
// only when IsDataMethod accepts the byte; otherwise it keeps its earlier value. A missing marker
// closes the form.
void TForm1::CheckPackageTrailer()
{
    TFileStream file(ProgramFilePath(), fmOpenRead);
    const int64_t size = file.Seek(0, soFromEnd);
    // A file shorter than a trailer carries none.
    if (size < kTrailerSize) {
        TrailerValid = false;
        Close();
        return;
    }
    const char method = ByteFromEnd(file, size, kDataMethodFromEnd);
    if (IsDataMethod(method)) DataMethod = std::string(1, method);
    const char markerL = ByteFromEnd(file, size, kMarkerLFromEnd);
    const char markerD = ByteFromEnd(file, size, kMarkerDFromEnd);
    const char markerZero = ByteFromEnd(file, size, kMarkerZeroFromEnd);
    TrailerValid = TrailerMarkersPresent(markerL, markerZero, markerD);
    if (!TrailerValid) Close();
}

std::string TForm1::GetTempDirectory()
{
    return SystemTempFolder();
}

bool TForm1::ChooseTempDirectory()
{
    TempDir = GetTempDirectory();
    if (CurrentFolder() + "\\" != TempDir) return true;
    Application.ProcessMessages();
    if (FolderExists(kFallbackTempDir) || CreateFolder(kFallbackTempDir)) {
        TempDir = std::string(kFallbackTempDir) + "\\";
        return true;
    }
    ui::ShowMessage(NoTempDirMessage());
    Close();
    return false;
}

// Any exception from the external path ends in FailCorrupted, which removes the temporary files
// and closes.
void TForm1::FormShow(TControl*)
{
    if (!os::FileExists(ProgramFolder() + kDescriptionName)) {
        ExtractPackageDescription();
        return;
    }
    try {
        if (!ChooseTempDirectory()) return;
        ExternalPackage = true;
        StartWizard();
    } catch (...) {
        FailCorrupted();
    }
}

// The target is created empty before the copy opens it for writing, and data.cab.datt likewise for
// methods "2" and "0". ExternalPackage is false from here on, so DeleteTempFiles also removes
// TempDir's install.dat.
void TForm1::ExtractPackageDescription()
{
    try {
        if (!ChooseTempDirectory()) return;
        Application.ProcessMessages();
        const std::string target = TempDir + kDescriptionName;
        MakeEmptyFile(target);
        ExternalPackage = false;
        if (DataMethod == "2" || DataMethod == "0") {
            Application.ProcessMessages();
            MakeEmptyFile(TempDir + "data.cab.datt");
        }
        ExePath = ProgramFilePath();
        CopyPackageDescription(target);
        StartWizard();
    } catch (...) {
        FailCorrupted();
    }
}

void TForm1::CopyPackageDescription(const std::string& target)
{
    Application.ProcessMessages();
    TFileStream package(ExePath, fmOpenRead);
    TFileStream description(target, fmOpenWrite);
    const int64_t size = package.Seek(0, soFromEnd);
    if (size < kTrailerSize) throw ETrailerError("Package trailer missing");

    // The X field sits at the trailer's start. The Y field begins one byte past X's digits; for
    // example, with 5 digits in X, Y starts 6 bytes into the trailer.
    const TTrailerNumber x = ReadTrailerNumber(ReadField(package, size - kTrailerSize), 'X');
    const TTrailerNumber y = ReadTrailerNumber(ReadField(package, size - kTrailerSize + x.DigitCount + 1), 'Y');
    // The layout comes only from the file size and the two numbers. It is kept on the form for the
    // later install steps.
    const TPackageLayout layout = ComputePackageLayout(size, x.Value, y.Value);
    DataStart = layout.DataStart;
    DataEnd = layout.DataEnd;
    DataLength = layout.DataLength;
    DescStart = layout.DescStart;
    DescLength = layout.DescLength;
    package.SetPosition(DescStart);

    const int32_t chunkSize = static_cast<int32_t>(CopyBuffer.size());
    // The copy moves in chunks of CopyBuffer's size and pumps messages between them. For example,
    // 150000 bytes through a 65536-byte buffer go as 65536, 65536 and 18928.
    for (int32_t left = DescLength; left > 0;) {
        Application.ProcessMessages();
        const int32_t wanted = std::min(left, chunkSize);
        // A package cut short ends the copy where its bytes end.
        const int32_t got = package.Read(CopyBuffer.data(), wanted);
        if (got <= 0) break;
        description.WriteBuffer(CopyBuffer.data(), got);
        left -= got;
    }
}

// The files are removed first, so a user who dismisses the message has nothing left in TempDir.
// The message's language follows LanguageCode.
void TForm1::FailCorrupted()
{
    DeleteTempFiles();
    ui::ShowMessage(CorruptedMessage(LanguageCode));
    Close();
}

}  // namespace kovrin::setup
