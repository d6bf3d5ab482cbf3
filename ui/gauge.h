// A gauge: a vertical bar filled from the bottom, with its percentage.
// Its window text is "<percent>%" and its property "GaugeColor" holds the
// bar's COLORREF, so that a test driver can read both.
#pragma once

#include "custom_control.h"

namespace kovrin::ui {

class TGauge : public TCustomControl {
public:
    TGauge(TControl* parent, std::string name);
    ~TGauge() override;

    // 0 to 100; values outside are clamped.
    int Progress() const { return progress_; }
    void SetProgress(int progress);
    TColor ForeColor() const { return foreColor_; }
    void SetForeColor(TColor color);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc) override;
    void Publish();

    int progress_ = 0;
    TColor foreColor_ = clBlack;
};

}  // namespace kovrin::ui
