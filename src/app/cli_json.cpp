/*
 * Builds compact JSON by appending to one string, with no tree in between. JsonQuote escapes text
 * for keys and string values, while BeforeValue decides where commas go, using a stack with one
 * flag per open container and a mark for a key awaiting its value.
 */
#include "app/cli_json.hpp"

#include <cmath>

#include "model/numbers.hpp"
#include "platform/utf8.hpp"

namespace zanbarud {

std::string JsonQuote(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    while (!text.empty()) {
        // Plain char may be signed, and bytes from 0x80 up would then be negative and miss the
        // test below.
        const auto c = static_cast<unsigned char>(text.front());
        if (c >= 0x80) {
            std::size_t length = 0;
            if (DecodeUtf8(text, length) < 0) {
                out += "\\ufffd";
                text.remove_prefix(1);
            } else {
                out.append(text.substr(0, length));
                text.remove_prefix(length);
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        text.remove_prefix(1);
    }
    out += '"';
    return out;
}

// Must run exactly once before each key or value. A key takes the comma itself, and the mark it
// leaves makes its value skip one, which gives {"a":1,"b":2}. At the top level the stack is empty
// and no comma is written.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasMembers_.empty()) {
        if (hasMembers_.back()) text_ += ',';
        hasMembers_.back() = true;
    }
}

void JsonWriter::Open(char bracket) {
    // The parent's comma must be settled before the push, which makes the new container the top of
    // the stack.
    BeforeValue();
    text_ += bracket;
    hasMembers_.push_back(false);
}

void JsonWriter::Close(char bracket) {
    if (!hasMembers_.empty()) hasMembers_.pop_back();
    text_ += bracket;
}

JsonWriter& JsonWriter::BeginObject() {
    Open('{');
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Open('[');
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    BeforeValue();
    text_ += JsonQuote(name);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
    BeforeValue();
    text_ += JsonQuote(value);
    return *this;
}

JsonWriter& JsonWriter::Int(long long value) {
    BeforeValue();
    text_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Number(double value) {
    // This test comes before BeforeValue because Null calls it too; a second call would put a
    // stray comma before the null.
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    text_ += FormatNumber(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    text_ += "null";
    return *this;
}

}  // namespace zanbarud
