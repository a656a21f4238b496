#include "ui/input_filter.hpp"

#include <string>

#include "model/program_version.hpp"

namespace zanbarud {

namespace {

constexpr int kArabicIndicZero = 0x0660;
constexpr int kArabicIndicNine = 0x0669;
constexpr int kArabicDecimalSeparator = 0x066B;

}  // namespace

void FilterKeyPress(std::string_view allowed, int& keyCode, Beeper& beeper) {
    if (keyCode == kKeyBackspace) return;
    if (keyCode >= kArabicIndicZero && keyCode <= kArabicIndicNine)
        keyCode = '0' + (keyCode - kArabicIndicZero);
    if (keyCode == kArabicDecimalSeparator) keyCode = '.';
    // Every allowed character is ASCII, so a code point above 127 can never match one of them.
    const bool found =
        keyCode > 0 && keyCode < 128 && allowed.find(static_cast<char>(keyCode)) != std::string_view::npos;
    if (!found) {
        keyCode = kKeyCancelled;
        beeper.Beep();
    }
}

void AttachKeyFilter(TextBox& box, std::string_view allowed, Beeper& beeper) {
    box.OnKeyPress = [allowed, &beeper](int& keyCode) { FilterKeyPress(allowed, keyCode, beeper); };
}

void SelectAllText(TextBox& box) { box.SelectAll(); }

void CopyFigure(std::string_view text, Services& services) {
    services.clipboard.Clear();
    services.clipboard.SetText(text);
    MessageRequest request;
    request.text = "تم النسخ";
    request.title = std::string(kProgramTitle);
    services.messages.Show(request);
}

}  // namespace zanbarud
