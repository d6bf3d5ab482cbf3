// A drive letter whose target does not exist, seen by every program of the
// Wine session for as long as the object lives. Windows only.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace kovrin::test {

class UnreadableDrive {
public:
    explicit UnreadableDrive(const std::filesystem::path& target) : target_(target.wstring())
    {
        defined_ = DefineDosDeviceW(0, kDevice, target_.c_str()) != FALSE;
    }
    ~UnreadableDrive()
    {
        if (defined_) DefineDosDeviceW(DDD_REMOVE_DEFINITION | DDD_EXACT_MATCH_ON_REMOVE, kDevice, target_.c_str());
    }
    UnreadableDrive(const UnreadableDrive&) = delete;
    UnreadableDrive& operator=(const UnreadableDrive&) = delete;

    bool Defined() const { return defined_; }
    static constexpr char kLetter = 'Q';
    static constexpr const wchar_t* kDevice = L"Q:";

private:
    std::wstring target_;
    bool defined_ = false;
};

}  // namespace kovrin::test
