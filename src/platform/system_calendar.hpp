#pragma once

// The calendar a program runs on: ICU on the desktop, the JavaScript engine's Intl in the WebAssembly
// build (which has no ICU); both read the built-in Umm al-Qura table first.
#ifdef __EMSCRIPTEN__
#include "platform/intl_calendar.hpp"
namespace zanbarud {
using SystemCalendar = IntlCalendar;
}
#else
#include "platform/icu_calendar.hpp"
namespace zanbarud {
using SystemCalendar = IcuCalendar;
}
#endif
