#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli_main.hpp"

namespace zanbarud::testing {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline CliResult RunCli(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    CliResult result;
    result.status = RunCommandLine(args, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// A refused command line: status 2, nothing on stdout, and on stderr one message that starts with
// "zanbarud COMMAND: " (COMMAND being args[0]) and contains what.
inline ::testing::AssertionResult IsUsageError(const std::vector<std::string>& args,
                                               const std::string& what) {
    const CliResult r = RunCli(args);
    std::string shown;
    for (const std::string& a : args) shown += a + ' ';
    if (r.status != 2) return ::testing::AssertionFailure() << shown << "exited " << r.status;
    if (!r.out.empty()) return ::testing::AssertionFailure() << shown << "printed " << r.out;
    const std::string prefix = "zanbarud " + (args.empty() ? std::string() : args.front()) + ": ";
    if (r.err.rfind(prefix, 0) != 0 || r.err.find(what) == std::string::npos) {
        return ::testing::AssertionFailure() << shown << "said '" << r.err << "', not '" << what << "'";
    }
    return ::testing::AssertionSuccess();
}

// A strict check of JSON syntax (RFC 8259), independent of the writer under test.
class JsonChecker {
  public:
    static bool IsValid(std::string_view text) {
        JsonChecker c{text};
        if (!c.Value()) return false;
        c.SkipSpace();
        return c.pos_ == text.size();
    }

  private:
    explicit JsonChecker(std::string_view text) : text_(text) {}

    void SkipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\t' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }
    bool Eat(char c) {
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool Literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }
    bool Number() {
        const std::size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
        if (pos_ >= text_.size() || !Digit(text_[pos_])) return false;
        if (text_[pos_] == '0') {
            ++pos_;
        } else {
            while (pos_ < text_.size() && Digit(text_[pos_])) ++pos_;
        }
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            if (pos_ >= text_.size() || !Digit(text_[pos_])) return false;
            while (pos_ < text_.size() && Digit(text_[pos_])) ++pos_;
        }
        return pos_ > start;
    }
    bool String() {
        if (pos_ >= text_.size() || text_[pos_] != '"') return false;
        ++pos_;
        while (pos_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[pos_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c == '\\') {
                if (pos_ >= text_.size()) return false;
                const char e = text_[pos_++];
                if (e == 'u') {
                    for (int i = 0; i < 4; ++i, ++pos_) {
                        if (pos_ >= text_.size() ||
                            std::string_view("0123456789abcdefABCDEF").find(text_[pos_]) ==
                                std::string_view::npos) {
                            return false;
                        }
                    }
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
            }
        }
        return false;
    }
    bool Value() {
        SkipSpace();
        if (pos_ >= text_.size()) return false;
        const char c = text_[pos_];
        if (c == '{') {
            ++pos_;
            if (Eat('}')) return true;
            do {
                SkipSpace();
                if (!String() || !Eat(':') || !Value()) return false;
            } while (Eat(','));
            return Eat('}');
        }
        if (c == '[') {
            ++pos_;
            if (Eat(']')) return true;
            do {
                if (!Value()) return false;
            } while (Eat(','));
            return Eat(']');
        }
        if (c == '"') return String();
        if (c == 't') return Literal("true");
        if (c == 'f') return Literal("false");
        if (c == 'n') return Literal("null");
        return Number();
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// How many times what occurs in text, without overlaps.
inline std::size_t CountOf(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) {
        ++n;
    }
    return n;
}

// One JSON document followed by one line break, as every command prints it.
inline bool IsJsonLine(const std::string& out) {
    return !out.empty() && out.back() == '\n' &&
           JsonChecker::IsValid(std::string_view(out).substr(0, out.size() - 1));
}

// The fields of every step object of the step command, in the order they are written: the StepDetails
// fields, then the four mandate rates.
inline const char* const kStepFields[] = {
    "StepNumber",
    "BasicSalary",
    "HourValue",
    "TransportAllowance",
    "AnnualIncrement",
    "InternalMandateAllowance",
    "RetirementDeduction",
    "NetSalary",
    "CostOfLivingAmount",
    "NetWithCostOfLiving",
    "InternalMandateRate",
    "ExternalMandateRate",
    "InternalTransportRate",
    "ExternalTransportRate",
};

// The pieces of text between separators: "a\tb" gives {"a", "b"}, "" gives {""}.
inline std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

// The lines of a command's output, each ended by a line break; nothing for an empty output.
inline std::vector<std::string> OutputLines(const std::string& out) {
    std::vector<std::string> lines = Split(out, '\n');
    lines.pop_back();  // what follows the last line break
    return lines;
}

// The string members of a JSON object such as {"A":"1","B":""}, nested objects' members included; the
// texts compared this way hold no escapes. Members of other kinds are passed over.
inline std::map<std::string, std::string> StringMembers(const std::string& object) {
    std::map<std::string, std::string> members;
    std::size_t at = 0;
    while ((at = object.find('"', at)) != std::string::npos) {
        const std::size_t keyEnd = object.find('"', at + 1);
        if (keyEnd == std::string::npos) break;
        const std::string key = object.substr(at + 1, keyEnd - at - 1);
        if (object.compare(keyEnd + 1, 2, ":\"") != 0) {
            at = keyEnd + 1;
            continue;
        }
        const std::size_t valueEnd = object.find('"', keyEnd + 3);
        members[key] = object.substr(keyEnd + 3, valueEnd - keyEnd - 3);
        at = valueEnd + 1;
    }
    return members;
}

}  // namespace zanbarud::testing
