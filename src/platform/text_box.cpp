/*
 * Holds a text box's text as UTF-8 while its caret and selection count characters, so edits turn
 * character positions into byte offsets first. SetText replaces the text outright; UserEdit works
 * out what the user changed and replays the insertions through TypeKey, so that OnKeyPress sees
 * each character. Typed changes and deletions end in SetTextKeepingCaret, which stores the text
 * and caret before it tells anyone.
 */
#include <algorithm>

#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/utf8.hpp"

namespace zanbarud {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte offset of character `index`, or the text's size past its end.
std::size_t ByteOffset(std::string_view text, int index) {
    // Continuation bytes are not counted, so in "éa" character 1 is at byte 2. The index just past
    // the last character gives the size, which lets a caret at the end work.
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        if (seen == index) return i;
        ++seen;
    }
    return text.size();
}

}  // namespace

TextBox::TextBox(Window& window, std::string name, Control* container)
    : Control(window, std::move(name), ControlKind::TextBox, container) {}

int TextBox::Length() const { return CountCharacters(text_); }

void TextBox::SetText(std::string_view text) {
    if (text_ == text) return;
    text_.assign(text);
    // The caret goes behind the new text, and both fields are set before the first notice, so that
    // no observer sees a selection left from the old text.
    selStart_ = CountCharacters(text_);
    selLength_ = 0;
    Notify(Property::Text);
    Notify(Property::Selection);
    Raise(OnChange);
}

void TextBox::UserSetText(std::string_view text) {
    if (!locked_) SetText(text);
}

void TextBox::UserEdit(std::string_view text) {
    if (locked_ || text == text_) return;
    const std::string_view old = text_;
    // The common start and end, in whole characters of both texts.
    const std::size_t shorter = std::min(old.size(), text.size());
    std::size_t head = 0;
    while (head < shorter && old[head] == text[head]) ++head;
    // A matching run may stop inside a character: "é" and "è" share their first byte, so head
    // would be 1 and has to go back to 0.
    const auto splits = [](std::string_view s, std::size_t at) {
        return at < s.size() && IsContinuationByte(s[at]);
    };
    while (head > 0 && (splits(old, head) || splits(text, head))) --head;
    // The tail may not reach into the head. From "aa" to "aaa" the head takes 2 bytes, which
    // leaves 0 for the tail and one "a" as inserted.
    std::size_t tail = 0;
    while (tail < shorter - head && old[old.size() - 1 - tail] == text[text.size() - 1 - tail]) ++tail;
    while (tail > 0 && (splits(old, old.size() - tail) || splits(text, text.size() - tail))) --tail;

    const int start = CountCharacters(old.substr(0, head));
    const std::string_view inserted = text.substr(head, text.size() - tail - head);
    // A pure deletion sends no key, so OnKeyPress is not called: "abcd" to "ad" just leaves the
    // caret at 1.
    if (inserted.empty()) {
        SetTextKeepingCaret(std::string(text), start);
        return;
    }
    // From "abcd" to "abXd" this selects the "c", which the first accepted key replaces; later
    // keys go in at the caret. From here on old must not be read, because TypeKey replaces the
    // text it views.
    SetSelection(start, CountCharacters(old.substr(head, old.size() - tail - head)));
    for (std::size_t at = 0; at < inserted.size();) {
        const int code = DecodeUtf8(inserted, at);
        if (code < 0) {
            ++at;
            continue;
        }
        // A control character in pasted text is no key: a backspace would delete, a line break press Enter.
        const bool lineBreak = code == '\r' || code == '\n';
        if ((code < 32 || code == 127) && !(lineBreak && multiLine_)) continue;
        TypeKey(code);
    }
}

void TextBox::SetSelection(int start, int length) {
    const int size = Length();
    // The start is limited first, as the room for the length depends on it: start 3 and length 9
    // in a text of 5 become 3 and 2.
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (start == selStart_ && length == selLength_) return;
    selStart_ = start;
    selLength_ = length;
    Notify(Property::Selection);
}

void TextBox::SelectAll() { SetSelection(0, Length()); }

void TextBox::ShowFromStart() {
    // Unlike SetSelection, this notifies even when the caret is already at the start.
    selStart_ = 0;
    selLength_ = 0;
    Notify(Property::Selection);
}

void TextBox::SetLocked(bool locked) { Assign(locked_, locked, Property::Locked); }
void TextBox::SetMultiLine(bool multiLine) { Assign(multiLine_, multiLine, Property::Style); }
void TextBox::SetAlignment(Alignment alignment) { Assign(alignment_, alignment, Property::Style); }
void TextBox::SetBorder(zanbarud::BorderStyle border) { Assign(border_, border, Property::Style); }

// The caret is a character position in the new text and is not clamped, so callers must pass one
// that lies within it.
void TextBox::SetTextKeepingCaret(std::string text, int caret) {
    const bool changed = text != text_;
    text_ = std::move(text);
    const int oldStart = selStart_;
    const int oldLength = selLength_;
    selStart_ = caret;
    selLength_ = 0;
    if (changed) Notify(Property::Text);
    if (changed || oldStart != selStart_ || oldLength != selLength_) Notify(Property::Selection);
    if (changed) Raise(OnChange);
}

void TextBox::ReplaceSelection(std::string_view insert) {
    const std::size_t from = ByteOffset(text_, selStart_);
    const std::size_t to = ByteOffset(text_, selStart_ + selLength_);
    std::string text;
    text.reserve(text_.size() - (to - from) + insert.size());
    text.append(text_, 0, from).append(insert).append(text_, to, std::string::npos);
    SetTextKeepingCaret(std::move(text), selStart_ + CountCharacters(insert));
}

int TextBox::TypeKey(int code) {
    // The handler runs even when the box is locked; the lock only keeps the key from changing the
    // text.
    if (OnKeyPress) {
        HandlerScope scope(App());
        OnKeyPress(code);
    }
    if (code == kKeyCancelled || locked_) return code;
    if (code == kKeyBackspace) {
        if (selLength_ == 0) {
            if (selStart_ == 0) return code;
            // The character before the caret becomes the selection that is deleted.
            selStart_ -= 1;
            selLength_ = 1;
        }
        // The caret moved above needs no notice of its own: the text changes here, and
        // SetTextKeepingCaret then reports the selection as well.
        ReplaceSelection({});
    } else if (code == kKeyEnter) {
        // In a box of one line Enter changes nothing, but the handler has seen it and the code is
        // still returned.
        if (multiLine_) ReplaceSelection("\r\n");
    } else if (code >= 32 && code != 127) {
        ReplaceSelection(EncodeUtf8(code));
    }
    return code;
}

}  // namespace zanbarud
