// Build step: draws every SVG picture of the program once, at each scale the program may be shown at, into
// pixel files (see picture_files.hpp) and a resource list naming them, so that the program shows ready pixels
// instead of parsing and drawing SVG while it starts.
//
// rasterize_icons OUTPUT_DIR WINDOW_ICON_PNG... -- SVG...
// writes OUTPUT_DIR/<name>@<scale>x.argb for every SVG and scale, the window icon's PNGs as pixel files named
// by their size folder ("hicolor/48x48/apps/zanbarud.png" becomes "window/48x48.argb"), and two resource
// lists under the prefix /icons: OUTPUT_DIR/icons.qrc, what every start reads (the window icon, the pictures
// at 100 %), and OUTPUT_DIR/icons_scaled.qrc, the other scales. Each list is a resource object of its own, so
// that the scales a start does not read lie together in the program's file, away from the pages it reads.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>
#include <utility>

#include "qt/picture_files.hpp"

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "rasterize_icons: %s\n", qPrintable(message));
    return 1;
}

bool Write(const QDir& output, const QString& name, const QImage& image) {
    const QByteArray bytes = zanbarud::EncodePicture(image);
    QFile file(output.filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush();
}

// The resource list's entry for a file. The files read at every start (the window icon, the pictures at
// 100 %, those of a screen of ratio 1 at the windows' own size) are kept unpacked: unpacking them cost more
// than the few pages of the program they take.
QString Entry(const QString& name, bool unpacked) {
    return QStringLiteral("    <file%1>%2</file>\n")
        .arg(unpacked ? QStringLiteral(" compression-algorithm=\"none\"") : QString(), name);
}

bool WriteList(const QDir& output, const QString& name, const QString& entries) {
    QFile qrc(output.filePath(name));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/icons\">\n"
        << entries << "  </qresource>\n</RCC>\n";
    out.flush();
    return qrc.error() == QFile::NoError;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Fail(QStringLiteral("usage: rasterize_icons OUTPUT_DIR PNG... -- SVG..."));
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(output.path()) || !QDir().mkpath(output.filePath(QStringLiteral("window"))))
        return Fail(QStringLiteral("cannot make %1").arg(output.path()));

    QString everyStart;
    QString scaled;
    bool svgs = false;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (path == QLatin1String("--")) {
            svgs = true;
            continue;
        }
        const QFileInfo file(path);
        if (!svgs) {
            const QImage icon(path, "PNG");
            if (icon.isNull()) return Fail(QStringLiteral("%1: not a PNG").arg(path));
            const QString name = QStringLiteral("window/%1.argb")
                                     .arg(file.dir().absolutePath().section(QLatin1Char('/'), -2, -2));
            if (!Write(output, name, icon)) return Fail(QStringLiteral("cannot write %1").arg(name));
            everyStart += Entry(name, true);
            continue;
        }
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) return Fail(QStringLiteral("%1: not a valid SVG").arg(path));
        const QSize size = renderer.defaultSize();
        for (const int scale : zanbarud::kPictureScales) {
            const QSize drawn = zanbarud::PictureSizeAt(size, scale);
            QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(drawn)));
            }
            const QString name = zanbarud::PictureFileName(file.completeBaseName(), scale);
            if (!Write(output, name, image)) return Fail(QStringLiteral("cannot write %1").arg(name));
            (scale == 100 ? everyStart : scaled) += Entry(name, scale == 100);
        }
    }
    for (const auto& [name, entries] : {std::pair{QStringLiteral("icons.qrc"), everyStart},
                                        std::pair{QStringLiteral("icons_scaled.qrc"), scaled}}) {
        if (!WriteList(output, name, entries)) return Fail(QStringLiteral("cannot write %1").arg(name));
    }
    return 0;
}
