#include "platform/fakes.hpp"

#include <algorithm>

namespace zanbarud {

MessageAnswer FakeMessageBox::Show(const MessageRequest& request) {
    MessageAnswer answer = MessageAnswer::Ok;
    if (request.buttons == MessageButtons::YesNo) {
        answer = MessageAnswer::No;
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
    }
    shown_.push_back(Record{request, answer});
    if (OnShow) OnShow(shown_.back());
    return answer;
}

void FakeClipboard::Clear() {
    text_.clear();
    ++clears_;
}

void FakeClipboard::SetText(std::string_view text) {
    text_.assign(text);
    texts_.emplace_back(text);
    if (OnSetText) OnSetText(text_);
}

void FakePrinter::Record(Call call) {
    call.font = font_;
    calls_.push_back(std::move(call));
    if (OnCall) OnCall(calls_.back());
}

void FakePrinter::SetPage(PaperSize, PaperOrientation) { Record(Call{CallKind::SetPage, {}, 0, 0, {}}); }

void FakePrinter::SetFont(const PrintFont& font) {
    font_ = font;
    Record(Call{CallKind::SetFont, {}, 0, 0, {}});
}

void FakePrinter::SetFontSize(double points) {
    font_.size = points;
    Record(Call{CallKind::SetFontSize, {}, 0, 0, {}});
}

void FakePrinter::PrintText(double xCm, double yCm, std::string_view text) {
    Record(Call{CallKind::PrintText, {}, xCm, yCm, std::string(text)});
}

void FakePrinter::NewPage() { Record(Call{CallKind::NewPage, {}, 0, 0, {}}); }

void FakePrinter::EndDocument() {
    ++documents_;
    Record(Call{CallKind::EndDocument, {}, 0, 0, {}});
}

std::vector<FakePrinter::Call> FakePrinter::Texts() const {
    std::vector<Call> texts;
    for (const Call& call : calls_) {
        if (call.kind == CallKind::PrintText) texts.push_back(call);
    }
    return texts;
}

int FakePrinter::NewPages() const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [](const Call& call) { return call.kind == CallKind::NewPage; }));
}

void FakeShell::OpenAddress(std::string_view address) {
    opened_.emplace_back(address);
    if (OnOpen) OnOpen(opened_.back());
}

void FakeShell::StartCalculator() {
    ++calculatorStarts_;
    if (OnCalculator) OnCalculator();
}

void FakeBeeper::Beep() {
    ++count_;
    if (OnBeep) OnBeep();
}

}  // namespace zanbarud
