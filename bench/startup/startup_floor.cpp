// The floor for the desktop program's start-up: the least a Qt Widgets program does to show the main window's
// first screen. One QApplication set up the way the real program sets up its own (right to left, the Fusion
// style, the control face as the default font) and one window of the main window's size showing, as plain
// labels, every text the main window shows at its first paint, in the same faces, sizes and places; it exits
// as soon as the window has painted. The texts come from a file the real program writes
// (ZANBARUD_FIRST_SCREEN_FILE, see qt_first_screen.hpp), so this program links nothing of the program's own.
//
// With --bare it shows one short label instead, in a window of the main window's size, after loading the
// program's two other faces (the bold control face and the reading face): the floor of a bare window, for
// reference.
//
// Usage: zanbarud_startup_floor FIRST_SCREEN_FILE | --bare
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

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

QString Unescaped(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c != QLatin1Char('\\') || at + 1 == text.size()) {
            plain += c;
            continue;
        }
        const QChar next = text[++at];
        plain += next == QLatin1Char('t')   ? QChar('\t')
                 : next == QLatin1Char('r') ? QChar('\r')
                 : next == QLatin1Char('n') ? QChar('\n')
                                            : next;
    }
    return plain;
}

// Fills `window` from the file; false when it cannot be read or is not in the form it should be.
bool Populate(QWidget& window, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&file);
    const QStringList size = in.readLine().split(QLatin1Char('\t'));
    if (size.size() != 3 || size[0] != QLatin1String("window")) return false;
    window.resize(size[1].toInt(), size[2].toInt());
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        if (fields.size() != 8) return false;
        auto* label = new QLabel(Unescaped(fields[7]), &window);
        QFont font(fields[4]);
        font.setPixelSize(fields[5].toInt());
        font.setBold(fields[6] == QLatin1String("1"));
        label->setFont(font);
        label->setGeometry(fields[0].toInt(), fields[1].toInt(), fields[2].toInt(), fields[3].toInt());
    }
    return true;
}

// The main window at design is 10110 x 7170 twips, 15 twips to the pixel at 96 dpi.
void PopulateBare(QWidget& window) {
    window.resize(10110 / 15, 7170 / 15);
    const QString text = QString::fromUtf8("برنامج زنبرود 4.1");
    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont reading(QStringLiteral("Noto Naskh Arabic"));
    reading.setPixelSize(kFontPixelSize);
    for (const QFont& face : {bold, reading}) static_cast<void>(QFontMetrics(face).horizontalAdvance(text));
    (new QLabel(text, &window))->setGeometry(0, 0, window.width(), 30);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: zanbarud_startup_floor FIRST_SCREEN_FILE | --bare\n", stderr);
        return 2;
    }
    QApplication::setLayoutDirection(Qt::RightToLeft);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    QFont font(QStringLiteral("Noto Sans Arabic UI"));
    font.setPixelSize(kFontPixelSize);
    QApplication::setFont(font);

    QWidget window;
    const QString argument = QString::fromLocal8Bit(argv[1]);
    if (argument == QLatin1String("--bare")) {
        PopulateBare(window);
    } else if (!Populate(window, argument)) {
        std::fprintf(stderr, "zanbarud_startup_floor: cannot read the first screen from %s\n", argv[1]);
        return 1;
    }
    window.installEventFilter(new QuitAfterPaint(&window));
    window.show();
    return QApplication::exec();
}
