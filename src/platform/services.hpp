#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/control.hpp"

namespace zanbarud {

class Clock;
class Calendar;

enum class MessageButtons { Ok, YesNo };  // Yes/No has No as the default button
enum class MessageIcon { None, Question };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    std::string text;
    std::string title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    bool rightAligned = true;  // right to left reading
};

// Modal message boxes. Callers rely only on telling Yes from any other answer.
// (Not named MessageBox: that is a macro wherever the Windows headers are included.)
class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    // Returns once the box is answered where a box can wait (the desktop). A page cannot wait: there Show
    // returns at once, so only an OK box that ends its handler may be shown this way.
    virtual MessageAnswer Show(const MessageRequest& request) = 0;
    // A question whose answer decides what follows: `then` runs with the answer, at once where a box can
    // wait, or once the user has answered in a page.
    virtual void Ask(const MessageRequest& request, std::function<void(MessageAnswer)> then) {
        then(Show(request));
    }
};

// The system clipboard, plain text only.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void Clear() = 0;
    virtual void SetText(std::string_view text) = 0;
};

enum class PaperSize { A4 };
enum class PaperOrientation { Portrait };

struct PrintFont {
    std::string name;
    double size = 10;  // points
    bool bold = false;
    Rgb colour{0, 0, 0};
    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

// The default printer, one document at a time: the page, the font, texts placed in centimetres from the top
// left corner of the page, and the end of the document, which sends it to the printer.
class Printer {
  public:
    virtual ~Printer() = default;
    virtual void SetPage(PaperSize size, PaperOrientation orientation) = 0;
    virtual void SetFont(const PrintFont& font) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void PrintText(double xCm, double yCm, std::string_view text) = 0;
    // What the document holds, in a word or two ("السلم"), for where the printer names it to the user (the
    // file it offers when it cannot print); one that never names it has nothing to keep.
    virtual void SetSubject(std::string_view /*subject*/) {}
    // Ends the sheet printed so far: the texts that follow go on the next one, in the same font.
    virtual void NewPage() = 0;
    virtual void EndDocument() = 0;
};

// Reaching outside the program. Failures are silent.
class Shell {
  public:
    virtual ~Shell() = default;
    // A web address, or a mail address in the "mailto:" form.
    virtual void OpenAddress(std::string_view address) = 0;
    // The system calculator, maximised.
    virtual void StartCalculator() = 0;
};

class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

// What a window may use of the platform, shared by every window of the program.
struct Services {
    Clock& clock;
    Calendar& calendar;
    MessageBoxService& messages;
    Clipboard& clipboard;
    Printer& printer;
    Shell& shell;
    Beeper& beeper;
};

}  // namespace zanbarud
