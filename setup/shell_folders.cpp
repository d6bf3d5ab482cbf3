// Read-only: setup changes nothing in the registry, so the key is opened for
// reading and never created.
#include "shell_folders.h"

#include <windows.h>

#include <vector>

#include "wide_text.h"

namespace kovrin::setup {

std::string ReadShellFolder(const std::string& valueName)
{
    HKEY key = nullptr;
    // Only KEY_QUERY_VALUE is asked for. A key that cannot be opened gives empty text before
    // anything else is read.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return {};
    const std::wstring name = Wide(valueName);
    DWORD type = 0;
    DWORD size = 0;
    // With a null buffer, the first call only reports the value's size in bytes. The vector gets
    // size/2 + 1 wide characters, so for example 10 bytes gives 6, and the text stays terminated
    // even if it is stored without its own null.
    LSTATUS status = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
    std::vector<wchar_t> value(size / sizeof(wchar_t) + 1, L'\0');
    // Non-text values skip the second read and reach the exception below only after the key has
    // been closed.
    if (status == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ))
        status = RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return {};
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw EShellFolderError("Invalid data type for '" + valueName + "'");
    return Narrow(value.data());
}

}  // namespace kovrin::setup
