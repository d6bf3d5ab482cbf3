// A single-selection list box of texts.
#pragma once

#include "control.h"

namespace kovrin::ui {

class TListBox : public TControl {
public:
    TListBox(TControl* parent, std::string name);

    // Gets each typed character; setting Key to 0 swallows it.
    TKeyPressEvent OnKeyPress;

    void AddItem(const std::string& text);
    int ItemCount() const;
    std::string Item(int index) const;
    // -1 when no item is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);
    void SetItemHeight(int height);
    void Clear();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace kovrin::ui
