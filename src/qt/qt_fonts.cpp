#include "qt/qt_fonts.hpp"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "qt/qt_text.hpp"

namespace zanbarud {

namespace {

bool FamilyInstalled(const QString& family) {
    // The font database is asked once per family name; the windows use a handful.
    static QHash<QString, bool> known;
    const auto found = known.constFind(family);
    if (found != known.constEnd()) return found.value();
    const bool installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    known.insert(family, installed);
    return installed;
}

}  // namespace

QString ResolveFontFamily(const std::string& name, FontRole role) {
    const QString family = ToQString(name);
    // The windows were laid out for the old platform's default face; its metrics are those of the control
    // face.
    if (family.isEmpty() || family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
        !FamilyInstalled(family)) {
        return QString::fromLatin1(FontFamilyOf(role));
    }
    return family;
}

int FontPixelSize(double points, double zoom) {
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * zoom)));
}

int FaceHeight(const QFont& font) {
    const QFontMetricsF metrics(font);
    return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
}

int LinesHeight(const QFont& font, int lines) {
    const QFontMetricsF metrics(font);
    qreal height = -metrics.leading();
    for (int line = 0; line < lines; ++line) {
        height = std::ceil(height + metrics.leading());
        height += metrics.ascent() + metrics.descent();
    }
    return static_cast<int>(std::ceil(std::max<qreal>(0, height)));
}

QFont ToQFont(const Font& font, FontRole role, double zoom) {
    // The windows ask for a handful of fonts over and over (a label's fit for its own several times): each is
    // made once, and the copies share it, which also makes comparing them with a widget's font quick. Kept
    // while the application lives, as the fonts' engines are.
    struct Made {
        std::string name;
        FontRole role;
        int pixels;
        bool bold;
        bool underline;
        QFont font;
    };
    static std::vector<Made> made;
    const int pixels = FontPixelSize(font.size, zoom);
    for (const Made& m : made) {
        if (m.pixels == pixels && m.role == role && m.bold == font.bold && m.underline == font.underline &&
            m.name == font.name) {
            return m.font;
        }
    }
    QFont result(ResolveFontFamily(font.name, role));
    result.setPixelSize(pixels);
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    if (made.empty()) qAddPostRoutine([] { made.clear(); });
    made.push_back({font.name, role, pixels, font.bold, font.underline, result});
    return result;
}

}  // namespace zanbarud
