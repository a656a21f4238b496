#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <cstring>

namespace zanbarud {

// The pictures are drawn from their SVG when the program is built, at each of these scales (in percent), and
// kept as plain pixels: showing one then costs a copy, where a PNG would bring in Qt's image plugins and a
// decoder at start-up. A picture is shown at the screen's device pixel ratio times the windows' zoom: every
// quarter step from 1 to 4, so that each zoom level on a screen of ratio 1 or 2 has its own drawing. A scale
// between two shows the next larger drawing scaled down; one beyond the last shows the last scaled up.
inline constexpr std::array<int, 13> kPictureScales = {100, 125, 150, 175, 200, 225, 250,
                                                       275, 300, 325, 350, 375, 400};

// "exit@125.argb": the file of a picture at a scale, in the resources under ":/icons/".
inline QString PictureFileName(const QString& name, int scale) {
    return name + QLatin1Char('@') + QString::number(scale) + QLatin1String(".argb");
}

// The size of a picture drawn at a scale, from its size at 100 %.
inline QSize PictureSizeAt(QSize size, int scale) { return size * (scale / 100.0); }

// The scale whose drawing serves a picture shown at `scale` device pixels a pixel of its own.
inline int PictureScaleFor(double scale) {
    for (const int drawn : kPictureScales) {
        if (scale * 100 <= drawn + 1) return drawn;
    }
    return kPictureScales.back();
}

// The file: "ZBPX", the width and the height as 32-bit little-endian numbers, then the rows of premultiplied
// 32-bit ARGB pixels, top to bottom, in the machine's own order (the file never leaves the build).
inline constexpr char kPictureMagic[4] = {'Z', 'B', 'P', 'X'};
inline constexpr int kPictureHeaderSize = 12;
inline constexpr int kPictureMaxSide = 4096;

inline QByteArray EncodePicture(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(kPictureHeaderSize, '\0');
    std::memcpy(bytes.data(), kPictureMagic, 4);
    qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(image.width()), bytes.data() + 4);
    qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(image.height()), bytes.data() + 8);
    for (int y = 0; y < image.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype{image.width()} * 4);
    }
    return bytes;
}

// The size such a file's header gives, or an empty size for anything that is not such a file.
inline QSize PictureFileSize(const char* bytes, qsizetype size) {
    if (size < kPictureHeaderSize || std::memcmp(bytes, kPictureMagic, 4) != 0) return {};
    const std::uint32_t width = qFromLittleEndian<std::uint32_t>(bytes + 4);
    const std::uint32_t height = qFromLittleEndian<std::uint32_t>(bytes + 8);
    if (width == 0 || height == 0 || width > kPictureMaxSide || height > kPictureMaxSide) return {};
    if (size != kPictureHeaderSize + qsizetype{width} * 4 * qsizetype{height}) return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

// A null image for anything that is not such a file.
inline QImage DecodePicture(const QByteArray& bytes) {
    const QSize size = PictureFileSize(bytes.constData(), bytes.size());
    if (size.isEmpty()) return {};
    const qsizetype rowBytes = qsizetype{size.width()} * 4;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(image.scanLine(y), bytes.constData() + kPictureHeaderSize + rowBytes * y,
                    static_cast<std::size_t>(rowBytes));
    }
    return image;
}

// The picture of such a file that lies in memory for the life of the program, shown from where it lies: a
// read-only image, copied only if something draws on it. A null image for anything that is not such a file.
inline QImage ViewPicture(const char* bytes, qsizetype size) {
    const QSize pixels = PictureFileSize(bytes, size);
    const auto* first = reinterpret_cast<const uchar*>(bytes + kPictureHeaderSize);
    // Rows of 32-bit pixels want 32-bit alignment; a file that lies otherwise is copied.
    if (pixels.isEmpty() || reinterpret_cast<quintptr>(first) % alignof(std::uint32_t) != 0) {
        return DecodePicture(QByteArray::fromRawData(bytes, size));
    }
    return QImage(first, pixels.width(), pixels.height(), qsizetype{pixels.width()} * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

// A picture file of the compiled-in resources (a null image when there is none or it is not one); one kept
// unpacked is shown from the program's own pages, not copied.
QImage ReadPictureResource(const QString& path);

}  // namespace zanbarud
