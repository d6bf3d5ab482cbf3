// Folders through kernel32.
#include "system_folders.h"

#include <windows.h>

#include "wide_text.h"

namespace kovrin::setup {

std::string ProgramFilePath()
{
    // GetModuleFileNameW returns the buffer size when the path is cut short, so only a smaller
    // length is accepted. Otherwise the buffer doubles: 260, then 520, and so on.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return Narrow(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string ProgramFolder()
{
    const std::string path = ProgramFilePath();
    // The cut keeps the separator, and ':' counts as one. For example, C:\App\setup.exe gives
    // C:\App\, and C:setup.exe gives C:.
    const size_t slash = path.find_last_of("\\/:");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string SystemTempFolder()
{
    wchar_t buffer[261];
    const DWORD length = GetTempPathW(261, buffer);
    // A return value of 261 or more is the size the path needs, not its length, so the buffer was
    // too small.
    if (length == 0 || length >= 261) return {};
    return Narrow(std::wstring(buffer, length));
}

std::string CurrentFolder()
{
    // The first call gives the size including the null. The second gives the length without it,
    // and a length that does not fit yields empty text.
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) return {};
    std::wstring folder(needed, L'\0');
    const DWORD length = GetCurrentDirectoryW(needed, folder.data());
    folder.resize(length < needed ? length : 0);
    return Narrow(folder);
}

bool SetCurrentFolder(const std::string& folder)
{
    return SetCurrentDirectoryW(Wide(folder).c_str()) != FALSE;
}

bool FolderExists(const std::string& folder)
{
    const DWORD attributes = GetFileAttributesW(Wide(folder).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CreateFolder(const std::string& folder)
{
    return CreateDirectoryW(Wide(folder).c_str(), nullptr) != FALSE;
}

bool ForceDirectories(const std::string& folder)
{
    std::string path = folder;
    while (path.size() > 1 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    if (path.empty() || FolderExists(path + "\\")) return true;
    const size_t slash = path.find_last_of("\\/");
    if (slash != std::string::npos && slash > 0 && !ForceDirectories(path.substr(0, slash + 1))) return false;
    // A folder that could not be created but now exists counts as success.
    return CreateFolder(path) || FolderExists(path);
}

TDriveSpace CurrentDriveSpace()
{
    ULARGE_INTEGER available;
    ULARGE_INTEGER total;
    // The null root means the current folder's drive. Free is the space available to the calling
    // user.
    if (!GetDiskFreeSpaceExW(nullptr, &available, &total, nullptr)) return {};
    return {static_cast<int64_t>(available.QuadPart), static_cast<int64_t>(total.QuadPart)};
}

std::string WindowsFolder()
{
    wchar_t buffer[MAX_PATH + 1];
    const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH + 1);
    // A length above MAX_PATH is the size needed, so the buffer was too small.
    if (length == 0 || length > MAX_PATH) return {};
    return Narrow(std::wstring(buffer, length));
}

}  // namespace kovrin::setup
