#include "qt/qt_application.hpp"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "qt/picture_files.hpp"
#include "qt/qt_first_screen.hpp"
#include "qt/qt_fonts.hpp"
#include "qt/qt_lazy_translator.hpp"
#include "qt/qt_style.hpp"

// Q_INIT_RESOURCE declares a function at global scope, so it cannot be used inside a namespace.
static void InitZanbarudResources() { Q_INIT_RESOURCE(icons); }

namespace zanbarud {

void InitResources() { InitZanbarudResources(); }

namespace {

// The window icon, read when the window system first asks for it (X11 as the window is made; the offscreen
// platform never does), and then drawn by Qt's own icon of its pictures.
class WindowIconEngine : public QIconEngine {
  public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // At a ratio of 1 the icon's own engine answers for exactly that size.
        return Unpacked().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Unpacked().availableSizes(mode, state);
    }
    // The program is built with its icon.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new WindowIconEngine(*this); }

  private:
    const QIcon& Unpacked() {
        if (unpacked_.isNull()) {
            const QDir sizes(QStringLiteral(":/icons/window"));
            for (const QString& file : sizes.entryList(QDir::Files)) {
                const QImage image = ReadPictureResource(sizes.filePath(file));
                if (!image.isNull()) unpacked_.addPixmap(QPixmap::fromImage(image));
            }
        }
        return unpacked_;
    }

    QIcon unpacked_;
};

}  // namespace

QIcon WindowIcon() { return QIcon(new WindowIconEngine()); }

void InstallQtTranslation(QApplication& application) {
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(directory + QStringLiteral("/qtbase_ar.qm"))) return;
    QCoreApplication::installTranslator(
        new LazyTranslator(QStringLiteral("qtbase_ar"), directory, &application));
}

void PrepareApplication() { QApplication::setStyle(MakeProgramStyle()); }

void ConfigureApplication(QApplication& application) {
    InitResources();
    // The direction first: set, it is not asked of the translation when that is installed, which leaves the
    // translation's file unread until Qt shows one of its own texts.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    InstallQtTranslation(application);
    if (!IsProgramStyle(*QApplication::style())) QApplication::setStyle(MakeProgramStyle());
    QFont font(QString::fromLatin1(kControlFontFamily));
    font.setPixelSize(FontPixelSize(kProgramFontPoints, 1));
    QApplication::setFont(font);
    QApplication::setWindowIcon(WindowIcon());
    QApplication::setApplicationName(QStringLiteral("zanbarud"));
    // The desktop finds the entry, and with it the icon and name of the taskbar, by this (Wayland's app id);
    // X11 desktops match the entry's StartupWMClass against the window class, the application name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZANBARUD_APP_ID));
    application.setQuitOnLastWindowClosed(false);
}

void EndProgram() { QCoreApplication::exit(0); }

namespace {

class QuitOnPaint : public QObject {
  public:
    QuitOnPaint(QWidget& window, QString firstScreenPath)
        : QObject(&window), window_(&window), firstScreenPath_(std::move(firstScreenPath)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (ending_) {
            // The measure ends with the first paint. The ticks a window holds until it has painted (the
            // calculator panel's slide, the clock) are let go just after it, in the same turn of the event
            // loop as this ending, and a repaint asked for meanwhile (the window made active) would follow:
            // work that comes after the first paint, which the measured run is not to do.
            const QEvent::Type type = event->type();
            return type == QEvent::MetaCall || type == QEvent::Timer || type == QEvent::UpdateRequest ||
                   type == QEvent::Paint;
        }
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // After the paint has been delivered, not inside it; dropped with the window (this is its child).
            QTimer::singleShot(0, this, [this] {
                const bool written =
                    firstScreenPath_.isEmpty() || WriteFirstScreen(*window_, firstScreenPath_);
                ending_ = true;
                QCoreApplication::instance()->installEventFilter(this);
                QCoreApplication::exit(written ? 0 : 1);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* window_;
    QString firstScreenPath_;
    bool done_ = false;
    bool ending_ = false;
};

}  // namespace

void QuitAfterFirstPaint(QWidget& window, const QString& firstScreenPath) {
    window.installEventFilter(new QuitOnPaint(window, firstScreenPath));
}

}  // namespace zanbarud
