#include "app/cli_main.hpp"

#ifdef ZANBARUD_WITH_GUI
#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "platform/clock.hpp"
#include "platform/icu_calendar.hpp"
#include "qt/qt_application.hpp"
#include "qt/qt_binding.hpp"
#include "qt/qt_services.hpp"
#include "ui/form1.hpp"
#include "ui/program.hpp"

namespace {

// The desktop program: the windows on Qt widgets, the machine's clock and the desktop's services.
int RunDesktop(int argc, char** argv) {
    zanbarud::PrepareApplication();
    QApplication qtApplication(argc, argv);
    zanbarud::ConfigureApplication(qtApplication);

    zanbarud::Application app;
    app.OnQuit = [] { zanbarud::EndProgram(); };
    zanbarud::SystemClock clock;
    zanbarud::IcuCalendar calendar;
    zanbarud::QtMessageBox messages;
    zanbarud::QtClipboard clipboard;
    zanbarud::QtPrinter printer;
    zanbarud::QtShell shell;
    zanbarud::QtBeeper beeper;
    zanbarud::Services services{clock, calendar, messages, clipboard, printer, shell, beeper};

    // The binding before the program, so that it sees every window from the first. At the end the binding
    // lets its widgets go first, all at once, and the program then takes its windows down.
    zanbarud::QtBinding binding(app);
    zanbarud::Program program(app, services);
    binding.Sync();

    // For measuring start-up: the time to the main window's first paint, and what that paint shows.
    const char* quitAfterPaint = std::getenv("ZANBARUD_QUIT_AFTER_PAINT");
    if (quitAfterPaint != nullptr && std::strcmp(quitAfterPaint, "1") == 0) {
        const char* firstScreen = std::getenv("ZANBARUD_FIRST_SCREEN_FILE");
        if (QWidget* main = binding.WidgetOf(program.MainWindow())) {
            zanbarud::QuitAfterFirstPaint(
                *main, firstScreen != nullptr ? QString::fromLocal8Bit(firstScreen) : QString());
        }
    }

    program.Start();
    const int status = app.QuitRequested() ? 0 : QApplication::exec();
    binding.Release();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) return zanbarud::RunCommandLine(argc, argv);
    return RunDesktop(argc, argv);
}
#else
int main(int argc, char** argv) { return zanbarud::RunCommandLine(argc, argv); }
#endif
