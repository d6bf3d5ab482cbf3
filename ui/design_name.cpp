// Designer names as window properties holding global atoms.
#include "design_name.h"

#include <cstdint>

#include "wide_text.h"

namespace kovrin::ui {

namespace {
constexpr const wchar_t* kDesignNameProperty = L"DesignName";
}

void AttachDesignName(HWND window, const std::string& name)
{
    const ATOM atom = GlobalAddAtomW(Wide(name).c_str());
    // A zero atom means adding it failed, and then no property is set.
    if (atom == 0) return;
    // When the property cannot be set, the atom is deleted at once, so ReleaseDesignName frees
    // each stored atom exactly once.
    if (!SetPropW(window, kDesignNameProperty, reinterpret_cast<HANDLE>(static_cast<uintptr_t>(atom))))
        GlobalDeleteAtom(atom);
}

void ReleaseDesignName(HWND window)
{
    HANDLE value = RemovePropW(window, kDesignNameProperty);
    // RemovePropW gives null when the property is already gone, so a second call frees nothing.
    if (value != nullptr) GlobalDeleteAtom(static_cast<ATOM>(reinterpret_cast<uintptr_t>(value)));
}

}  // namespace kovrin::ui
