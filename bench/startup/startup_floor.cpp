// The floor for the desktop program's start-up: the least a Qt Widgets program does to show Arabic text on
// screen in the program's look. One QApplication set up the way the real program sets up its own (right to
// left, the Fusion style, the control face as the default font), the program's other two faces loaded (bold
// controls, the reading face of long texts), one window of the main window's size with one label, and an exit
// as soon as the window has painted. measure_startup.py compares the real program with this one.
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The main window at design is 10110 x 7170 twips, 15 twips to the pixel at 96 dpi; the same surface here
// keeps the backing store, and so the memory it takes, the same size in both programs.
constexpr int kWindowWidth = 10110 / 15;
constexpr int kWindowHeight = 7170 / 15;

// 8.25 pt at 96 dpi, rounded to whole pixels, as the real program sizes its default font.
constexpr int kFontPixelSize = 11;

// Quits once the watched window has painted, from the event loop rather than inside the paint.
class QuitAfterPaint : public QObject {
  public:
    explicit QuitAfterPaint(QObject* parent) : QObject(parent) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    QFont font(QStringLiteral("Noto Sans Arabic UI"));
    font.setPixelSize(kFontPixelSize);
    QApplication::setFont(font);

    const QString text = QString::fromUtf8("برنامج زنبرود 4.1");
    // Every window of the program shows bold captions and a text in the reading face, so loading those faces
    // is the look's cost, not the program's: the floor pays it too.
    QFont bold = font;
    bold.setBold(true);
    QFont reading(QStringLiteral("Noto Naskh Arabic"));
    reading.setPixelSize(kFontPixelSize);
    for (const QFont& face : {bold, reading}) static_cast<void>(QFontMetrics(face).horizontalAdvance(text));

    QWidget window;
    window.resize(kWindowWidth, kWindowHeight);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(text, &window));
    window.installEventFilter(new QuitAfterPaint(&window));
    window.show();
    return QApplication::exec();
}
