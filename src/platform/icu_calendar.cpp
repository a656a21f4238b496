#include "platform/icu_calendar.hpp"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace zanbarud {

namespace {

constexpr const char* kHijriLocale = "ar_SA@calendar=islamic-umalqura;numbers=latn";
constexpr const char* kGregorianLocale = "ar_SA@calendar=gregorian;numbers=latn";

std::unique_ptr<icu::Calendar> CreateCalendar(const char* localeId) {
    UErrorCode status = U_ZERO_ERROR;
    // ar_SA answers with a warning (a fallback of its data), which is no failure.
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(*icu::TimeZone::getGMT(), icu::Locale(localeId), status));
    if (U_FAILURE(status)) return nullptr;
    return calendar;
}

}  // namespace

// ICU's calendars are made on the first date outside the built-in table: loading ICU's data costs more
// memory than the rest of the start-up, and the clock of any machine in use today never needs it.
struct IcuCalendar::Impl {
    std::unique_ptr<icu::Calendar> hijri;
    std::unique_ptr<icu::Calendar> gregorian;
    bool created = false;

    void Create() {
        if (created) return;
        created = true;
        hijri = CreateCalendar(kHijriLocale);
        gregorian = CreateCalendar(kGregorianLocale);
    }
};

IcuCalendar::IcuCalendar() : impl_(std::make_unique<Impl>()) {}

IcuCalendar::~IcuCalendar() = default;

bool IcuCalendar::Ok() const {
    impl_->Create();
    return impl_->hijri != nullptr && impl_->gregorian != nullptr;
}

CalendarDate IcuCalendar::ConvertBeyondTable(std::int64_t milliseconds, CalendarKind kind) const {
    return ConvertWithIcu(milliseconds, kind);
}

CalendarDate IcuCalendar::ConvertWithIcu(std::int64_t milliseconds, CalendarKind kind) const {
    impl_->Create();
    icu::Calendar* calendar = kind == CalendarKind::Hijri ? impl_->hijri.get() : impl_->gregorian.get();
    if (calendar == nullptr) return {};
    UErrorCode status = U_ZERO_ERROR;
    // The wall-clock fields read as GMT, so that no time zone moves the date.
    calendar->setTime(static_cast<UDate>(milliseconds), status);
    CalendarDate date;
    date.year = calendar->get(UCAL_YEAR, status);
    date.month = calendar->get(UCAL_MONTH, status) + 1;
    date.day = calendar->get(UCAL_DATE, status);
    date.dayOfWeek = calendar->get(UCAL_DAY_OF_WEEK, status) - UCAL_SUNDAY;
    if (U_FAILURE(status)) return {};
    return date;
}

}  // namespace zanbarud
