#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zanbarud {

// The text of a JSON string literal, quotes included: '"' and '\' escaped, control characters as
// \n, \t … or \u00XX, other UTF-8 kept as it is; bytes that are not valid UTF-8 become \ufffd so that
// the output is always valid JSON.
std::string JsonQuote(std::string_view text);

// Writes one compact JSON document. Commas and the colon after a key are placed by the writer; the
// caller only nests values correctly (every Key inside an object, followed by exactly one value).
class JsonWriter {
  public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view name);
    JsonWriter& String(std::string_view value);
    JsonWriter& Int(long long value);
    // Written as FormatNumber writes it (13.33, 282.5, 240); a value that is not finite is written null.
    JsonWriter& Number(double value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    const std::string& Text() const { return text_; }

  private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);

    std::string text_;
    std::vector<bool> hasMembers_;  // one per open object or array
    bool afterKey_ = false;
};

}  // namespace zanbarud
