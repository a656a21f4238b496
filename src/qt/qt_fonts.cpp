#include "qt/qt_fonts.hpp"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>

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
    QFont result(ResolveFontFamily(font.name, role));
    result.setPixelSize(FontPixelSize(font.size, zoom));
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    return result;
}

}  // namespace zanbarud
