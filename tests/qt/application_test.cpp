#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

#include "qt/qt_application.hpp"
#include "qt_fixture.hpp"

namespace zanbarud {
namespace {

using testing::QtTest;

class ApplicationTest : public QtTest {};

// Qt's own texts come from its Arabic translation, which the program installs at start (the message boxes'
// buttons are checked with the message box service).
TEST_F(ApplicationTest, TextFieldMenuSpeaksArabic) {
    QLineEdit field;
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts.push_back(action->text().remove('&').section('\t', 0, 0));
    }
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QRegularExpression("[A-Za-z]"))) << text.toStdString();
}

// The start-up measure ends the program once the first paint has been delivered; a window closed before
// that moment comes takes the ending with it.
TEST_F(ApplicationTest, QuitAfterFirstPaintForgetsAWindowGoneBeforeItsTurn) {
    auto* window = new QWidget;
    QuitAfterFirstPaint(*window);
    QPaintEvent paint(QRect(0, 0, 1, 1));
    QCoreApplication::sendEvent(window, &paint);
    delete window;
    QEventLoop loop;
    QTimer::singleShot(50, &loop, [&loop] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
}

// The desktop entry is found by the application's desktop file name (Wayland) and by the window class, which
// is the application name (X11: StartupWMClass).
TEST(ApplicationIdTest, WindowsNameTheShippedDesktopEntry) {
    const QString entry =
        QStringLiteral(ZANBARUD_DESKTOP_ENTRIES "/") + QGuiApplication::desktopFileName() + ".desktop";
    ASSERT_TRUE(QFile::exists(entry)) << entry.toStdString();
    QSettings desktop(entry, QSettings::IniFormat);
    EXPECT_EQ(desktop.value("Desktop Entry/StartupWMClass").toString(), QCoreApplication::applicationName());
}

}  // namespace
}  // namespace zanbarud
