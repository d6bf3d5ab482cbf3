// Base of every window the class library makes: owns its HWND, forbids
// copying, names the window for the test driver and routes its messages.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "colors.h"
#include "font.h"

namespace kovrin::ui {

class TControl;
using TNotifyEvent = std::function<void(TControl* Sender)>;
using TKeyPressEvent = std::function<void(TControl* Sender, char& Key)>;

enum TAlign { alNone, alClient };

class TControl {
public:
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    HWND Handle() const { return handle_; }
    TControl* Parent() const { return parent_; }
    const std::string& Name() const { return name_; }

    // Pixels; a child's position is in its parent's client coordinates.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const;
    void SetEnabled(bool enabled);

    // Windows-1250 text.
    std::string Caption() const;
    virtual void SetCaption(const std::string& caption);

    // A control that has no colour of its own shows its parent's.
    TColor Color() const { return parentColor_ && parent_ ? parent_->Color() : color_; }
    void SetColor(TColor color);
    const TFont& Font() const { return font_; }
    virtual void SetFont(const TFont& font);

    TAlign Align() const { return align_; }
    virtual void SetAlign(TAlign align);

    // A tip shown while the pointer rests on the control.
    void SetHint(const std::string& hint);

    // Paints what a transparent child shows behind itself; rect is in this
    // control's client coordinates.
    virtual void PaintBackground(HDC dc, const RECT& rect);

protected:
    TControl(TControl* parent, std::string name);

    // Own window classes get `this` at WM_NCCREATE; system classes are
    // subclassed right after creation.
    void CreateOwnWindow(const wchar_t* className, DWORD style, DWORD exStyle);
    void CreateSystemWindow(const wchar_t* className, DWORD style, DWORD exStyle);

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam);
    // A message that a child sent its parent about itself (WM_COMMAND,
    // WM_CTLCOLOR*); true when the child handled it.
    virtual bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Paints the control's own picture when it covers its parent.
    virtual void PaintOnParent(HDC dc, const RECT& rect);
    void RealignChildren();

    HWND ParentHandle() const { return parent_ ? parent_->handle_ : nullptr; }
    TControl* FindChild(HWND child) const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT RouteToChild(UINT message, WPARAM wParam, LPARAM lParam);
    void AfterCreate(HWND window);
    void Detach();

    HWND handle_ = nullptr;
    TControl* parent_;
    std::string name_;
    std::vector<TControl*> children_;
    HWND hintWindow_ = nullptr;
    bool subclassed_ = false;
    bool parentColor_ = true;
    TColor color_ = clBtnFace;
    TFont font_;
    TAlign align_ = alNone;
};

}  // namespace kovrin::ui
