// A label: a static text control that sizes itself to its caption and can
// lie transparently over its parent's background.
#pragma once

#include "custom_control.h"

namespace kovrin::ui {

class TLabel : public TCustomControl {
public:
    TLabel(TControl* parent, std::string name);

    void SetCaption(const std::string& caption) override;
    void SetFont(const TFont& font) override;
    void SetAutoSize(bool autoSize);
    void SetTransparent(bool transparent);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void AdjustSize();
    void Paint(HDC dc) override;

    bool autoSize_ = true;
    bool transparent_ = false;
};

}  // namespace kovrin::ui
