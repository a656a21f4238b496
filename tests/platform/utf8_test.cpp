#include "platform/utf8.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace zanbarud {
namespace {

struct DecodeCase {
    const char* name;
    std::string text;
    std::size_t at;
    int code;             // −1: not a character
    std::size_t atAfter;  // where `at` is left
};

TEST(DecodeUtf8, TakesOneWellFormedCharacterAndRefusesEverythingElse) {
    const DecodeCase cases[] = {
        // Well formed, at the edges of each length.
        {"ASCII", "a", 0, 'a', 1},
        {"NUL", std::string(1, '\0'), 0, 0, 1},
        {"largest one-byte", "\x7F", 0, 0x7F, 1},
        {"smallest two-byte", "\xC2\x80", 0, 0x80, 2},
        {"Arabic letter", "\xD8\xA8", 0, 0x0628, 2},
        {"largest two-byte", "\xDF\xBF", 0, 0x7FF, 2},
        {"smallest three-byte", "\xE0\xA0\x80", 0, 0x800, 3},
        {"just below the surrogates", "\xED\x9F\xBF", 0, 0xD7FF, 3},
        {"just above the surrogates", "\xEE\x80\x80", 0, 0xE000, 3},
        {"largest three-byte", "\xEF\xBF\xBF", 0, 0xFFFF, 3},
        {"smallest four-byte", "\xF0\x90\x80\x80", 0, 0x10000, 4},
        {"largest code point", "\xF4\x8F\xBF\xBF", 0, 0x10FFFF, 4},
        // Only the character at `at` is read.
        {"from the middle", "a\xD8\xA8z", 1, 0x0628, 3},
        {"followed by more", "\xD8\xA8\xD8\xA8", 0, 0x0628, 2},
        {"ASCII after a bad byte", "\xFFz", 1, 'z', 2},
        // Overlong forms.
        {"overlong NUL", "\xC0\x80", 0, -1, 0},
        {"overlong slash", "\xC0\xAF", 0, -1, 0},
        {"overlong two-byte, largest", "\xC1\xBF", 0, -1, 0},
        {"overlong three-byte", "\xE0\x80\x80", 0, -1, 0},
        {"overlong three-byte, largest", "\xE0\x9F\xBF", 0, -1, 0},
        {"overlong four-byte", "\xF0\x80\x80\x80", 0, -1, 0},
        {"overlong four-byte, largest", "\xF0\x8F\xBF\xBF", 0, -1, 0},
        // Surrogate halves.
        {"first surrogate", "\xED\xA0\x80", 0, -1, 0},
        {"last surrogate", "\xED\xBF\xBF", 0, -1, 0},
        // Beyond U+10FFFF.
        {"U+110000", "\xF4\x90\x80\x80", 0, -1, 0},
        {"lead F5", "\xF5\x80\x80\x80", 0, -1, 0},
        {"lead F7", "\xF7\xBF\xBF\xBF", 0, -1, 0},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", 0, -1, 0},
        {"byte FF", "\xFF", 0, -1, 0},
        // Cut short, at the end of the text or by a byte that does not continue it.
        {"two-byte, one byte", "\xD8", 0, -1, 0},
        {"three-byte, two bytes", "\xE0\xA0", 0, -1, 0},
        {"four-byte, three bytes", "\xF0\x90\x80", 0, -1, 0},
        {"cut short in the middle", "a\xD8", 1, -1, 1},
        {"two-byte then ASCII", "\xD8z", 0, -1, 0},
        {"three-byte then ASCII", "\xE0\xA0z", 0, -1, 0},
        {"four-byte then a new lead", "\xF0\x90\x80\xD8\xA8", 0, -1, 0},
        // Continuation bytes on their own.
        {"first continuation byte", "\x80", 0, -1, 0},
        {"last continuation byte", "\xBF", 0, -1, 0},
        {"inside a character", "\xD8\xA8", 1, -1, 1},
        // Nothing left.
        {"empty text", "", 0, -1, 0},
        {"at the end", "ab", 2, -1, 2},
        {"past the end", "ab", 5, -1, 5},
    };
    for (const DecodeCase& c : cases) {
        std::size_t at = c.at;
        EXPECT_EQ(DecodeUtf8(c.text, at), c.code) << c.name;
        EXPECT_EQ(at, c.atAfter) << c.name;
    }
}

// Every code point the encoder writes decodes back to itself over exactly its bytes, and what the encoder
// refuses (the surrogate halves) is no character either.
TEST(DecodeUtf8, ReadsBackEveryCodePointTheEncoderWrites) {
    int mismatches = 0;
    for (int code = 0; code <= 0x10FFFF; ++code) {
        const std::string bytes = EncodeUtf8(code);
        if (code >= 0xD800 && code <= 0xDFFF) {
            if (!bytes.empty()) ++mismatches;
            continue;
        }
        std::size_t at = 0;
        const int decoded = DecodeUtf8(bytes, at);
        if (decoded != code || at != bytes.size()) {
            if (++mismatches <= 5) ADD_FAILURE() << std::hex << "U+" << code << " decoded as " << decoded;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(DecodeUtf8, WalksAMixedTextOneCharacterAtATime) {
    const std::string text = "a\xD8\xA8\xE2\x80\x8F\xF0\x9F\x98\x80z";
    const int expected[] = {'a', 0x0628, 0x200F, 0x1F600, 'z'};
    std::size_t at = 0;
    for (const int code : expected) EXPECT_EQ(DecodeUtf8(text, at), code);
    EXPECT_EQ(at, text.size());
    EXPECT_EQ(CountCharacters(text), 5);
}

}  // namespace
}  // namespace zanbarud
