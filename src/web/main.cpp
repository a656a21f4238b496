// The browser edition: the program's windows in the page, on the browser's clock and services.
#include <emscripten.h>

#include "platform/application.hpp"
#include "platform/clock.hpp"
#include "platform/intl_calendar.hpp"
#include "ui/form1.hpp"
#include "ui/program.hpp"
#include "web/dom.hpp"
#include "web/web_binding.hpp"
#include "web/web_services.hpp"

namespace {

using namespace zanbarud;

// Lives as long as the page: the module keeps running after main returns.
struct Page {
    Application app;
    SystemClock clock;
    IntlCalendar calendar;
    web::WebBinding binding{app};
    web::WebMessageBox messages{binding};
    web::WebClipboard clipboard;
    web::WebPrinter printer;
    web::WebShell shell;
    web::WebBeeper beeper;
    Services services{clock, calendar, messages, clipboard, printer, shell, beeper};
    Program program{app, services};
};

Page* page = nullptr;

}  // namespace

// The page's events. The binders of what an event destroyed go once it has returned.
extern "C" {
// Returns 1 when the page is to let the browser have the event (a key its field left to it).
EMSCRIPTEN_KEEPALIVE int zw_gesture(int element, int kind, int a, int b, const char* text) {
    bool leftToPage = false;
    if (page != nullptr) {
        page->binding.Gesture(element, kind, a, b, text);
        leftToPage = page->binding.KeyLeftToPage();
        page->binding.Sweep();
    }
    web::Flush();
    return leftToPage ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void zw_answer(int code) {
    if (page != nullptr) {
        page->messages.Answered(code);
        page->binding.Sweep();
    }
    web::Flush();
}
EMSCRIPTEN_KEEPALIVE void zw_faces_loaded() {
    if (page != nullptr) page->binding.FacesLoaded();
    web::Flush();
}
EMSCRIPTEN_KEEPALIVE void zw_frame(double now) {
    if (page != nullptr) {
        page->binding.Frame(now);
        page->binding.Sweep();
    }
    web::Flush();
}
}

int main() {
    page = new Page;
    // The page is the screen the windows are centred on.
    page->app.SetScreenWidth(web::ViewportWidth() * 15);
    page->app.SetScreenHeight(web::ViewportHeight() * 15);
    web::SetTableMenuServices(&page->services);
    page->binding.Sync();
    page->program.Start();
    // The page is the screen, and a browser has no system calculator to start.
    page->program.MainWindow().FitScreen(page->app.ScreenWidth(), false);
    page->binding.Sync();
    // The whole first screen reaches the page in one batch.
    web::Flush();
    return 0;
}
