#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>

namespace zanbarud {
namespace {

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
