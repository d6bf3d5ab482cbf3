// The application object and its message loop.
#include "application.h"

#include <commctrl.h>
#include <objbase.h>

#include <stdexcept>

#include "form.h"
#include "message_box.h"

namespace kovrin::ui {

TApplication Application;

TApplication::~TApplication()
{
    // Forms go before COM: their handlers may hold COM objects.
    forms_.clear();
    if (comInitialized_) CoUninitialize();
}

void TApplication::Initialize()
{
    // CoInitializeEx returns S_FALSE when COM is already initialized on the thread, which
    // SUCCEEDED also accepts. Either success needs a matching CoUninitialize, which the destructor
    // calls only when this flag is set.
    comInitialized_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    TForm* created = form.get();
    forms_.push_back(std::move(form));
    // The first form adopted becomes the main form.
    if (!mainForm_) mainForm_ = created;
    try {
        // An exception from DoCreate is shown to the user rather than passed to the caller. The
        // form stays owned either way.
        created->DoCreate();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

void TApplication::Run()
{
    if (mainForm_ && !terminated_) {
        try {
            mainForm_->Show();
        } catch (...) {
            HandleException(std::current_exception());
        }
    }
    // The loop ends on WM_QUIT, on a GetMessageW error, or after Terminate.
    while (!terminated_ && HandleOneMessage()) {
    }
}

bool TApplication::HandleOneMessage()
{
    MSG message;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) {
        terminated_ = true;
        return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void TApplication::ProcessMessagesNowAndThen()
{
    constexpr ULONGLONG kIntervalMs = 10;
    // Pumps at most once every 10 ms, so long-running work can call this often without its cost.
    if (GetTickCount64() - lastPump_ < kIntervalMs) return;
    ProcessMessages();
}

void TApplication::ProcessMessages()
{
    lastPump_ = GetTickCount64();
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            terminated_ = true;
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void TApplication::Terminate()
{
    // The quit message is posted only once, however many times Terminate is called.
    if (!terminated_) PostQuitMessage(0);
    terminated_ = true;
}

HWND TApplication::ActiveWindow() const
{
    // The active window is returned only when it belongs to an adopted form. Otherwise the main
    // form's handle is returned, or null when there is no main form.
    HWND active = GetActiveWindow();
    for (const auto& form : forms_)
        if (form->Handle() == active) return active;
    return mainForm_ ? mainForm_->Handle() : nullptr;
}

void TApplication::ShowException(const std::string& message)
{
    ShowMessageBox(message, MB_OK | MB_ICONERROR);
}

void TApplication::HandleException(std::exception_ptr failure)
{
    try {
        // Rethrowing lets std::exception messages be shown, with a fixed text for anything else.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException("Unknown error");
    }
}

}  // namespace kovrin::ui
