// The application object: start-up, the main form, the message loop and the
// default error box for exceptions that escape an event handler.
#pragma once

#include <windows.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace kovrin::ui {

class TForm;

class TApplication {
public:
    TApplication() = default;
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // COM in a single-threaded apartment for this thread, and the common controls.
    void Initialize();
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    // Makes the form, runs its OnCreate; the first form made is the main form.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        AdoptForm(std::move(form));
    }

    // Shows the main form and runs the message loop until it closes.
    void Run();
    // Lets pending window messages run.
    void ProcessMessages();
    // The same, once some milliseconds have passed since messages last ran:
    // for loops of many small steps, where asking at every step would cost
    // more than the steps while the window still repaints as often.
    void ProcessMessagesNowAndThen();
    void Terminate();
    bool Terminated() const { return terminated_; }
    TForm* MainForm() const { return mainForm_; }
    // The window a message box belongs to: the active form of this program.
    HWND ActiveWindow() const;

    // The default error box: the exception's text, OK, the title as caption.
    void ShowException(const std::string& message);
    void HandleException(std::exception_ptr failure);

private:
    void AdoptForm(std::unique_ptr<TForm> form);
    bool HandleOneMessage();

    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    ULONGLONG lastPump_ = 0;
    bool comInitialized_ = false;
};

extern TApplication Application;

}  // namespace kovrin::ui
