#include "web/web_services.hpp"

#include <emscripten.h>

#include <span>
#include <string>

#include "ui/print_page.hpp"
#include "ui/table_menu.hpp"
#include "web/dom.hpp"
#include "web/style.hpp"
#include "web/web_binding.hpp"

// clang-format off
EM_JS(void, zw_message_box, (const char* title, const char* text, int yesNo), {
    ZW.messageBox(UTF8ToString(title), UTF8ToString(text), yesNo, "نعم", "لا", "موافق").then(function (code) {
        Module._zw_answer(code);
    });
});
EM_JS(void, zw_report, (const char* text), { console.error(UTF8ToString(text)); });
EM_JS(void, zw_copy, (const char* text), { ZW.copy(UTF8ToString(text)); });
EM_JS(void, zw_open, (const char* address), { ZW.open(UTF8ToString(address)); });
EM_JS(void, zw_beep, (), { ZW.beep(); });
EM_JS(void, zw_print_begin, (), { ZW.printTexts = []; });
EM_JS(void, zw_print_text, (double x, double y, double size, int sheet, const char* text), {
    ZW.printTexts.push([x, y, size, UTF8ToString(text), sheet]);
});
EM_JS(void, zw_print_end, (const char* family, int bold, const char* colour), {
    ZW.print(ZW.printTexts, UTF8ToString(family), bold, UTF8ToString(colour));
});
// clang-format on

namespace zanbarud::web {

MessageAnswer WebMessageBox::Show(const MessageRequest& request) {
    const bool question = request.buttons == MessageButtons::YesNo;
    // A fault of the window logic, made loud: the browser test fails on any console error.
    if (question) zw_report(("a question shown without a continuation: " + request.text).c_str());
    Open({request, nullptr});
    return question ? MessageAnswer::No : MessageAnswer::Ok;
}

void WebMessageBox::Ask(const MessageRequest& request, std::function<void(MessageAnswer)> then) {
    Open({request, std::move(then)});
}

void WebMessageBox::Open(Box box) {
    binding_.EnterModal();
    boxes_.push_back(std::move(box));
    if (boxes_.size() == 1) ShowFront();
}

void WebMessageBox::ShowFront() {
    // The windows as they stand when the box opens.
    Flush();
    const MessageRequest& request = boxes_.front().request;
    zw_message_box(request.title.c_str(), request.text.c_str(),
                   request.buttons == MessageButtons::YesNo ? 1 : 0);
}

void WebMessageBox::Answered(int code) {
    if (boxes_.empty()) return;
    Box box = std::move(boxes_.front());
    boxes_.pop_front();
    binding_.LeaveModal();
    MessageAnswer answer = MessageAnswer::Ok;
    if (box.request.buttons == MessageButtons::YesNo)
        answer = code == 1 ? MessageAnswer::Yes : MessageAnswer::No;
    if (box.then) box.then(answer);
    binding_.Sync();
    if (!boxes_.empty()) ShowFront();
}

void WebClipboard::Clear() { zw_copy(""); }
void WebClipboard::SetText(std::string_view text) { zw_copy(std::string(text).c_str()); }

void WebPrinter::SetPage(PaperSize, PaperOrientation) {
    texts_.clear();
    sheet_ = 0;
}
void WebPrinter::SetFont(const PrintFont& font) { font_ = font; }
void WebPrinter::SetFontSize(double points) { font_.size = points; }
void WebPrinter::PrintText(double xCm, double yCm, std::string_view text) {
    texts_.push_back({xCm, yCm, font_.size, sheet_, std::string(text)});
}
void WebPrinter::NewPage() { ++sheet_; }

void WebPrinter::EndDocument() {
    Flush();
    zw_print_begin();
    for (const Text& t : texts_) zw_print_text(t.x, t.y, t.size, t.sheet, t.text.c_str());
    texts_.clear();
    sheet_ = 0;
    // The page prints in the face the desktop prints in when the named one is not bundled.
    zw_print_end(FamilyCss(FontRole::Control).c_str(), font_.bold ? 1 : 0, CssColour(font_.colour).c_str());
}

void WebShell::OpenAddress(std::string_view address) { zw_open(std::string(address).c_str()); }

void WebBeeper::Beep() { zw_beep(); }

namespace {
Services* tableMenuServices = nullptr;
}  // namespace

void SetTableMenuServices(Services* services) { tableMenuServices = services; }

void AttachTableMenu(int element, const Control& list) {
    std::string entries;
    for (const TableMenuItem& item : TableMenu(list)) {
        if (!entries.empty()) entries += '\n';
        if (item.separatorBefore) entries += '\n';
        entries += item.text;
    }
    if (!entries.empty()) AttachMenu(element, entries);
}

void RunTableMenuEntry(Control& list, int entry) {
    const std::span<const TableMenuItem> menu = TableMenu(list);
    if (entry < 0 || static_cast<std::size_t>(entry) >= menu.size()) return;
    const TableCommand command = menu[static_cast<std::size_t>(entry)].command;
    if (command == TableCommand::Preview || command == TableCommand::SavePdf) {
        if (tableMenuServices != nullptr) PrintPage(TableMenuPage(list), tableMenuServices->printer);
        return;
    }
    RunTableCommand(list, command);
}

}  // namespace zanbarud::web
