#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/services.hpp"
#include "platform/system_calendar.hpp"

namespace zanbarud {

// Recording fakes of the services, for tests and for `zanbarud script`. Each keeps what it was asked in
// order and tells an optional listener as it happens, so a script can print side effects in place.

class FakeMessageBox : public MessageBoxService {
  public:
    struct Record {
        MessageRequest request;
        MessageAnswer answer;
    };

    // The answer of the next Yes/No box; an empty queue answers No. OK boxes take nothing from the queue.
    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    void QueueAnswer(bool yes) { QueueAnswer(yes ? MessageAnswer::Yes : MessageAnswer::No); }
    std::size_t QueuedAnswers() const { return answers_.size(); }

    MessageAnswer Show(const MessageRequest& request) override;

    const std::vector<Record>& Shown() const { return shown_; }
    std::function<void(const Record&)> OnShow;

  private:
    std::deque<MessageAnswer> answers_;
    std::vector<Record> shown_;
};

class FakeClipboard : public Clipboard {
  public:
    void Clear() override;
    void SetText(std::string_view text) override;

    const std::string& Text() const { return text_; }
    int Clears() const { return clears_; }
    // Every text put on the clipboard, in order.
    const std::vector<std::string>& Texts() const { return texts_; }
    std::function<void(std::string_view text)> OnSetText;

  private:
    std::string text_;
    int clears_ = 0;
    std::vector<std::string> texts_;
};

class FakePrinter : public Printer {
  public:
    enum class CallKind { SetPage, SetFont, SetFontSize, PrintText, NewPage, EndDocument };
    struct Call {
        CallKind kind;
        PrintFont font;  // the font in effect after the call
        double xCm = 0;
        double yCm = 0;
        std::string text;
    };

    void SetPage(PaperSize size, PaperOrientation orientation) override;
    void SetFont(const PrintFont& font) override;
    void SetFontSize(double points) override;
    void PrintText(double xCm, double yCm, std::string_view text) override;
    void NewPage() override;
    void EndDocument() override;
    void SetSubject(std::string_view subject) override { subject_ = subject; }

    const std::vector<Call>& Calls() const { return calls_; }
    // What the last document named itself.
    const std::string& Subject() const { return subject_; }
    // The texts printed, with the font each was printed in.
    std::vector<Call> Texts() const;
    // The sheets begun after the first one of their document.
    int NewPages() const;
    int Documents() const { return documents_; }
    std::function<void(const Call&)> OnCall;

  private:
    void Record(Call call);
    PrintFont font_;
    std::vector<Call> calls_;
    std::string subject_;
    int documents_ = 0;
};

class FakeShell : public Shell {
  public:
    void OpenAddress(std::string_view address) override;
    void StartCalculator() override;

    const std::vector<std::string>& Opened() const { return opened_; }
    int CalculatorStarts() const { return calculatorStarts_; }
    std::function<void(std::string_view address)> OnOpen;
    std::function<void()> OnCalculator;

  private:
    std::vector<std::string> opened_;
    int calculatorStarts_ = 0;
};

class FakeBeeper : public Beeper {
  public:
    void Beep() override;
    int Count() const { return count_; }
    std::function<void()> OnBeep;

  private:
    int count_ = 0;
};

// Every service for a test or a script: the fakes, a fake clock and the real calendar (deterministic
// once the clock is).
struct FakeServices {
    explicit FakeServices(const DateTime& start = {}) : clock(start) {}
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeClock clock;
    SystemCalendar calendar;
    FakeMessageBox messages;
    FakeClipboard clipboard;
    FakePrinter printer;
    FakeShell shell;
    FakeBeeper beeper;
    Services services{clock, calendar, messages, clipboard, printer, shell, beeper};
};

}  // namespace zanbarud
