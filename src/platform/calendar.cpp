/*
 * Turns dates and times into text by walking a pattern from left to right: a run of one field
 * letter, in either case, becomes one field, and other characters are copied. The length of the
 * run chooses the form of the field. A date is first converted by the selected calendar and then
 * formatted from the resulting fields alone, while a time is read straight from the DateTime.
 */
#include "platform/calendar.hpp"

#include <array>
#include <string>

namespace zanbarud {

namespace {

constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "الأحد", "الاثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة", "السبت",
};
constexpr std::string_view kMorningMarker = "ص";
constexpr std::string_view kEveningMarker = "م";
constexpr std::string_view kAmPm = "AM/PM";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The length of the run of letter `c` (either case) at `i`.
std::size_t RunLength(std::string_view pattern, std::size_t i) {
    const char c = Lower(pattern[i]);
    std::size_t n = 1;
    while (i + n < pattern.size() && Lower(pattern[i + n]) == c) ++n;
    return n;
}

// Zeros are added after the sign and digits are never cut: with minDigits 2, 5 gives "05", -5
// gives "-05" and 123 stays "123".
void AppendNumber(std::string& out, int value, std::size_t minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    for (std::size_t i = digits.size(); i < minDigits; ++i) out += '0';
    out += digits;
}

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
    // Needs at <= text.size(), since the unsigned subtraction would wrap round otherwise; both
    // callers keep to that.
    if (text.size() - at < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(text[at + i]) != Lower(prefix[i])) return false;
    }
    return true;
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    // The bound is a sum because text.size() - part.size() would wrap for a text shorter than the
    // part.
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
        if (StartsWithNoCase(text, i, part)) return true;
    }
    return false;
}

}  // namespace

std::string_view Calendar::WeekdayName(int dayOfWeek) {
    if (dayOfWeek < 0 || dayOfWeek > 6) return {};
    return kWeekdayNames[static_cast<std::size_t>(dayOfWeek)];
}

std::string FormatCalendarDate(const CalendarDate& date, std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = Lower(pattern[i]);
        if (c != 'd' && c != 'm' && c != 'y') {
            out += pattern[i++];
            continue;
        }
        const std::size_t n = RunLength(pattern, i);
        i += n;
        if (c == 'd') {
            if (n >= 3) {
                out += Calendar::WeekdayName(date.dayOfWeek);
            } else {
                AppendNumber(out, date.day, n);
            }
        } else if (c == 'm') {
            // Three or more letters still give the number in two digits, not a month name.
            AppendNumber(out, date.month, n >= 2 ? 2 : 1);
        } else if (n >= 3) {
            AppendNumber(out, date.year, 1);
        } else {
            // The last two digits keep their zero: 1445 reads "45" and 1405 reads "05".
            AppendNumber(out, date.year % 100, 2);
        }
    }
    return out;
}

std::string Calendar::FormatDate(const DateTime& dateTime, std::string_view pattern) const {
    return FormatCalendarDate(Date(dateTime), pattern);
}

std::string Calendar::FormatTime(const DateTime& dateTime, std::string_view pattern) const {
    if (pattern.empty()) return DefaultTimeText(dateTime);
    // Looked up in the whole pattern beforehand, because the marker can stand after the hour it
    // changes.
    const bool twelveHours = ContainsNoCase(pattern, kAmPm);
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        // Tested ahead of the single letters, or the M of the marker would be read as minutes.
        if (StartsWithNoCase(pattern, i, kAmPm)) {
            out += dateTime.hour < 12 ? kMorningMarker : kEveningMarker;
            i += kAmPm.size();
            continue;
        }
        const char c = Lower(pattern[i]);
        if (c != 'h' && c != 'n' && c != 'm' && c != 's') {
            out += pattern[i++];
            continue;
        }
        const std::size_t n = RunLength(pattern, i);
        i += n;
        const std::size_t digits = n >= 2 ? 2 : 1;
        if (c == 'h') {
            int hour = dateTime.hour;
            // Hours 0 and 12 both show as 12, and 13 to 23 as 1 to 11.
            if (twelveHours) hour = hour % 12 == 0 ? 12 : hour % 12;
            AppendNumber(out, hour, digits);
        } else if (c == 's') {
            AppendNumber(out, dateTime.second, digits);
        } else {
            AppendNumber(out, dateTime.minute, digits);
        }
    }
    return out;
}

std::string Calendar::DefaultTimeText(const DateTime& dateTime) {
    const int hour = dateTime.hour % 12 == 0 ? 12 : dateTime.hour % 12;
    std::string out;
    out.reserve(16);
    AppendNumber(out, hour, 1);
    out += ':';
    AppendNumber(out, dateTime.minute, 2);
    out += ':';
    AppendNumber(out, dateTime.second, 2);
    out += ' ';
    out += dateTime.hour < 12 ? kMorningMarker : kEveningMarker;
    return out;
}

}  // namespace zanbarud
