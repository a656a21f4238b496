/*
 * Pins the exact JSON text behind the command line's output. JsonQuote turns one string into a
 * quoted literal, while JsonWriter builds a whole value through chained calls and hands it back
 * from Text(). Expected strings are compared character for character, so a change in spacing, key
 * order or escape spelling fails here even when the result is still valid JSON.
 */
#include "app/cli_json.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "cli_run.hpp"

namespace zanbarud {
namespace {

TEST(JsonQuote, EscapesWhatJsonRequiresAndKeepsUtf8) {
    struct Case {
        // A std::string with an explicit length, because the NUL case read as a C string would end
        // before its fourth byte: std::string("nul\0x", 5) keeps all five.
        std::string text;
        const char* quoted;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"plain", R"("plain")"},
        {"a\"b", R"("a\"b")"},
        {"back\\slash", R"("back\\slash")"},
        {"line\r\nnext\ttab", R"("line\r\nnext\ttab")"},
        {"\b\f", R"("\b\f")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
        {"\x7f", "\"\x7f\""},
        {"/", R"("/")"},
        {"عمـال", "\"عمـال\""},
        {"\xC2\xA0رئيس", "\"\xC2\xA0رئيس\""},
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},  // four-byte sequence kept
    };
    for (const Case& c : cases) EXPECT_EQ(JsonQuote(c.text), c.quoted) << c.text;
}

TEST(JsonQuote, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    struct Case {
        std::string text;
        const char* quoted;
    };
    // One replacement stands for each refused byte, not for each bad sequence: the three bytes ED
    // A0 80 give three. A byte that is valid by itself survives, so D8 followed by x gives one
    // replacement and then x.
    const Case cases[] = {
        {"\xFF", R"("\ufffd")"},
        {"a\xD8", R"("a\ufffd")"},  // cut-off two-byte sequence
        {"\xD8x", R"("\ufffdx")"},
        {"\xC0\x80", R"("\ufffd\ufffd")"},                      // overlong NUL
        {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},            // a surrogate
        {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // beyond U+10FFFF
        {"\x80", R"("\ufffd")"},
    };
    for (const Case& c : cases) {
        const std::string quoted = JsonQuote(c.text);
        EXPECT_EQ(quoted, c.quoted);
        EXPECT_TRUE(testing::JsonChecker::IsValid(quoted));
    }
}

TEST(JsonWriter, PlacesCommasAndColonsInNestedValues) {
    JsonWriter json;
    json.BeginObject().Key("a").Int(1).Key("b").BeginArray().Int(-2).Number(13.33).Null().Bool(true);
    json.BeginObject().EndObject().BeginArray().EndArray().String("x").EndArray();
    json.Key("c").BeginObject().Key("d").Bool(false).EndObject().EndObject();
    EXPECT_EQ(json.Text(), R"({"a":1,"b":[-2,13.33,null,true,{},[],"x"],"c":{"d":false}})");
    EXPECT_TRUE(testing::JsonChecker::IsValid(json.Text()));
}

TEST(JsonWriter, NumbersAreWrittenWithoutExponentAndNonFiniteAsNull) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {240, "[240]"},
        {282.5, "[282.5]"},
        {21.66, "[21.66]"},
        {1e20, "[100000000000000000000]"},
        {std::numeric_limits<double>::infinity(), "[null]"},
        {std::numeric_limits<double>::quiet_NaN(), "[null]"},
    };
    for (const Case& c : cases) {
        // A fresh writer for each value, since Text() returns everything written to it so far.
        JsonWriter json;
        json.BeginArray().Number(c.value).EndArray();
        EXPECT_EQ(json.Text(), c.text);
    }
}

TEST(JsonWriter, KeysAreEscapedToo) {
    JsonWriter json;
    json.BeginObject().Key("a\"b").Int(0).EndObject();
    EXPECT_EQ(json.Text(), R"({"a\"b":0})");
}

}  // namespace
}  // namespace zanbarud
