// The JavaScript engine's Umm al-Qura calendar for the calendar of the WebAssembly build, installed in
// every program linked with this object (the page, the node command line, the node test programs).
#include <emscripten.h>

#include "platform/intl_calendar.hpp"

// The Umm al-Qura date of a moment as year × 10000 + month × 100 + day, read in UTC because the
// milliseconds count the wall clock; 0 when the engine has no such calendar.
// clang-format off
EM_JS(int, zanbarud_intl_hijri_date, (double milliseconds), {
    try {
        if (!Module.zanbarudHijriFormat) {
            Module.zanbarudHijriFormat = new Intl.DateTimeFormat("en-u-ca-islamic-umalqura-nu-latn",
                {timeZone: "UTC", year: "numeric", month: "numeric", day: "numeric"});
        }
        const format = Module.zanbarudHijriFormat;
        if (format.resolvedOptions().calendar !== "islamic-umalqura") return 0;
        const fields = {};
        for (const part of format.formatToParts(new Date(milliseconds))) fields[part.type] = parseInt(part.value, 10);
        if (!(fields.year > 0 && fields.month > 0 && fields.day > 0)) return 0;
        return fields.year * 10000 + fields.month * 100 + fields.day;
    } catch (error) {
        return 0;
    }
});
// clang-format on

namespace {

[[maybe_unused]] const bool kInstalled = (zanbarud::SetEngineHijriDate(&zanbarud_intl_hijri_date), true);

}  // namespace
