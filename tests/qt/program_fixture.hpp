#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "platform/fakes.hpp"
#include "qt/qt_binding.hpp"
#include "qt/qt_row_list.hpp"
#include "qt/qt_services.hpp"
#include "qt/qt_text.hpp"
#include "qt_fixture.hpp"
#include "ui/form1.hpp"
#include "ui/program.hpp"

namespace zanbarud::testing {

// The program's own windows on the real widgets, with the real message box, clipboard and printer (into a
// PDF file); the clock, the shell and the beep are the recording fakes.
class ProgramTest : public QtTest {
  protected:
    ProgramTest() {
        program.Start();
        binding.Sync();
        Spin(50);
    }

    Form1& Main() { return program.MainWindow(); }

    QWidget* WidgetOf(const char* name) {
        Control* control = Main().Find(name);
        return control ? binding.WidgetOf(*control) : nullptr;
    }
    template <class T>
    T* As(const char* name) {
        return qobject_cast<T*>(WidgetOf(name));
    }

    // The shown window of that name, or null.
    Window* Shown(const char* name) {
        for (Window* window : app.Windows()) {
            if (window->Name() == name && window->Visible()) return window;
        }
        return nullptr;
    }
    QWidget* WidgetIn(Window& window, const char* control) {
        Control* found = window.Find(control);
        return found ? binding.WidgetOf(*found) : nullptr;
    }

    void ClickRow(const char* list, int row) {
        auto* widget = As<RowList>(list);
        ASSERT_NE(widget, nullptr) << list;
        ASSERT_LT(row, widget->count()) << list << " row " << row;
        widget->ScrollToRow(row);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->RowRect(row).center());
    }

    // Makes the window the active one, as the window manager does for the window the user works in; keys
    // and shortcuts go to the active window.
    static void Activate(QWidget* window) {
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The widgets learn of it a moment after the platform window.
        QElapsedTimer clock;
        clock.start();
        while (QApplication::activeWindow() != window && clock.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_EQ(QApplication::activeWindow(), window);
    }

    // Waits until the timer stops (a slide at rest), at most `milliseconds`.
    void WaitForTimer(const char* name, int milliseconds) {
        auto* timer = Main().FindAs<Timer>(name);
        ASSERT_NE(timer, nullptr);
        QElapsedTimer clock;
        clock.start();
        while (timer->Enabled() && clock.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_FALSE(timer->Enabled()) << name << " still running";
    }

    // The text pdftotext finds on the file's pages, in reading order, NFKC-normalised (it gives Arabic as
    // presentation forms) and without the bidirectional marks around its runs; empty without poppler.
    static QString PdfText(const QString& file) {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty()) return {};
        QProcess text;
        text.start(pdftotext, {"-layout", file, "-"});
        if (!text.waitForFinished(10000)) return {};
        QString page =
            QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        page.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]")));
        return page;
    }

    // How many of the ladder's rows, as the columns show them, stand as lines of the page in order.
    int LadderLinesOn(const QString& page) {
        auto* steps = As<RowList>("List3(0)");
        auto* basics = As<RowList>("List3(1)");
        auto* nets = As<RowList>("List3(2)");
        int lines = 0;
        qsizetype from = 0;
        for (int i = 0; i < steps->count(); ++i) {
            const QRegularExpression line(QStringLiteral("(^|\\n)\\s*%1\\s+%2\\s+%3\\s*(\\n|$)")
                                              .arg(QRegularExpression::escape(steps->Text(i)),
                                                   QRegularExpression::escape(basics->Text(i)),
                                                   QRegularExpression::escape(nets->Text(i))));
            const QRegularExpressionMatch match = line.match(page, from);
            if (!match.hasMatch()) continue;
            ++lines;
            from = match.capturedEnd() - 1;
        }
        return lines;
    }

    QTemporaryDir folder;
    QString pdf = folder.filePath("ladder.pdf");
    Application app;
    FakeServices fakes{DateTime{2026, 12, 22, 10, 15, 5, 0}};
    QtMessageBox messages;
    QtClipboard clipboard;
    QtPrinter printer{pdf};
    Services services{fakes.clock, fakes.calendar, messages, clipboard, printer, fakes.shell, fakes.beeper};
    QtBinding binding{app};
    Program program{app, services};
};

}  // namespace zanbarud::testing
