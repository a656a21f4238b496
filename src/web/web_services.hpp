#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.hpp"
#include "platform/services.hpp"

namespace zanbarud::web {

class WebBinding;

// Message boxes as modal dialogs in the page, with Arabic buttons. A page cannot wait inside a handler, so
// the handler goes on (an OK box ends its handler) or a question's continuation runs once it is answered;
// while a box is open no other gesture or tick runs, as on the desktop.
class WebMessageBox : public MessageBoxService {
  public:
    explicit WebMessageBox(WebBinding& binding) : binding_(binding) {}
    MessageAnswer Show(const MessageRequest& request) override;
    void Ask(const MessageRequest& request, std::function<void(MessageAnswer)> then) override;
    // From the page: the open box was answered (0 OK, 1 Yes, 2 No).
    void Answered(int code);

  private:
    struct Box {
        MessageRequest request;
        std::function<void(MessageAnswer)> then;
    };
    void Open(Box box);
    void ShowFront();

    WebBinding& binding_;
    // The box on the page first; a box asked for meanwhile waits its turn.
    std::deque<Box> boxes_;
};

// The browser's clipboard (navigator.clipboard).
class WebClipboard : public Clipboard {
  public:
    void Clear() override;
    void SetText(std::string_view text) override;
};

// The page laid out in print-only A4 elements, one a sheet, then the browser's print dialog (which also saves
// PDF).
class WebPrinter : public Printer {
  public:
    void SetPage(PaperSize size, PaperOrientation orientation) override;
    void SetFont(const PrintFont& font) override;
    void SetFontSize(double points) override;
    void PrintText(double xCm, double yCm, std::string_view text) override;
    void NewPage() override;
    void EndDocument() override;

  private:
    struct Text {
        double x, y, size;
        int sheet;
        std::string text;
    };
    PrintFont font_;
    int sheet_ = 0;
    std::vector<Text> texts_;
};

// Addresses open in a new tab without a way back to this page (http, https and mailto only); a browser
// has no system calculator to start.
class WebShell : public Shell {
  public:
    void OpenAddress(std::string_view address) override;
    void StartCalculator() override {}
};

// A short Web Audio tone.
class WebBeeper : public Beeper {
  public:
    void Beep() override;
};

// The printer the tables' context menus print on.
void SetTableMenuServices(Services* services);
// Gives the list's element the context menu the windows give its table, when they give it one.
void AttachTableMenu(int element, const Control& list);
// Runs the menu's entry chosen on the list: the preview and the PDF file are the browser's print dialog,
// which offers both, on the page the desktop would preview.
void RunTableMenuEntry(Control& list, int entry);

}  // namespace zanbarud::web
