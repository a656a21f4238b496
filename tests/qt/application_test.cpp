#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

#include "program_fixture.hpp"
#include "qt/qt_application.hpp"
#include "qt/qt_lazy_translator.hpp"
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

// Qt's translation is read when Qt first asks it for a text, not when installed at start, and it then answers
// as the file read at once does; a file that cannot be read answers nothing, so Qt keeps its English.
TEST(LazyTranslatorTest, ReadsItsFileAtTheFirstTextAskedAndAnswersAsTheFile) {
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QTranslator file;
    ASSERT_TRUE(file.load(QStringLiteral("qtbase_ar"), directory));
    const LazyTranslator lazy(QStringLiteral("qtbase_ar"), directory);
    EXPECT_FALSE(lazy.Loaded());
    struct Text {
        const char* context;
        const char* source;
    };
    for (const Text& text : {Text{"QLineEdit", "&Undo"}, Text{"QPlatformTheme", "Cancel"},
                             Text{"QPrintPreviewDialog", "Print"}, Text{"QLineEdit", "no such text"}}) {
        const QString answer = lazy.translate(text.context, text.source);
        EXPECT_TRUE(lazy.Loaded());
        EXPECT_EQ(answer, file.translate(text.context, text.source)) << text.source;
    }
    EXPECT_FALSE(lazy.translate("QLineEdit", "&Undo").isEmpty());

    const LazyTranslator missing(QStringLiteral("qtbase_no_such_language"), directory);
    EXPECT_TRUE(missing.translate("QLineEdit", "&Undo").isNull());
    EXPECT_FALSE(missing.Loaded());
}

// Starting the program and painting its main window ask Qt for none of its own texts (a tooltip's key names
// included), so the translation's file is not read at start-up. The translator asked first is the test's.
class TranslatorAskedFirst {
  protected:
    TranslatorAskedFirst() { QCoreApplication::installTranslator(&translator); }
    ~TranslatorAskedFirst() { QCoreApplication::removeTranslator(&translator); }

    LazyTranslator translator{QStringLiteral("qtbase_ar"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
};

class StartUpTranslationTest : public TranslatorAskedFirst, public testing::ProgramTest {};

TEST_F(StartUpTranslationTest, StartingAndPaintingTheMainWindowReadsNoTranslation) {
    QWidget* window = binding.WidgetOf(Main());
    ASSERT_NE(window, nullptr);
    window->show();
    window->repaint();
    Spin(50);
    EXPECT_FALSE(WidgetOf("Image5")->toolTip().isEmpty());
    EXPECT_FALSE(translator.Loaded());
    // The same translator does answer once Qt shows its own texts.
    QLineEdit field;
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    EXPECT_TRUE(translator.Loaded());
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

// Nothing the program would do after its first paint runs before the measured run ends: not a call queued
// just after the paint (a window's held timer ticks are let go that way), not a timer's tick.
TEST_F(ApplicationTest, QuitAfterFirstPaintRunsNothingAfterThePaint) {
    auto* window = new QWidget;
    QuitAfterFirstPaint(*window);
    QPaintEvent paint(QRect(0, 0, 1, 1));
    QCoreApplication::sendEvent(window, &paint);
    bool queuedRan = false;
    QMetaObject::invokeMethod(
        window, [&queuedRan] { queuedRan = true; }, Qt::QueuedConnection);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(0);
    // The application's own loop, as the program runs it: the ending stops it, and it is ready again after.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(queuedRan);
    EXPECT_EQ(ticks, 0);
    // Ended with its window: the program's events flow again.
    delete window;
    QEventLoop after;
    QTimer::singleShot(0, &after, [&after] { after.exit(3); });
    EXPECT_EQ(after.exec(), 3);
    EXPECT_GT(ticks, 0);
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
