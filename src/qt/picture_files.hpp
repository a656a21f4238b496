#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <cstring>

namespace zanbarud {

// The pictures are drawn from their SVG when the program is built, at each of these scales, and kept as
// plain pixels: showing one then costs a copy, where a PNG would bring in Qt's image plugins and a decoder
// at start-up. A screen between two scales shows the next larger drawing scaled down; one beyond the last
// shows the last scaled up.
inline constexpr std::array<int, 3> kPictureScales = {1, 2, 3};

// "exit@2x.argb": the file of a picture at a scale, in the resources under ":/icons/".
inline QString PictureFileName(const QString& name, int scale) {
    return QStringLiteral("%1@%2x.argb").arg(name).arg(scale);
}

// The scale whose drawing serves a screen of the given device pixel ratio.
inline int PictureScaleFor(double devicePixelRatio) {
    for (const int scale : kPictureScales) {
        if (devicePixelRatio <= scale + 0.01) return scale;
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

// A null image for anything that is not such a file.
inline QImage DecodePicture(const QByteArray& bytes) {
    if (bytes.size() < kPictureHeaderSize || std::memcmp(bytes.constData(), kPictureMagic, 4) != 0) return {};
    const std::uint32_t width = qFromLittleEndian<std::uint32_t>(bytes.constData() + 4);
    const std::uint32_t height = qFromLittleEndian<std::uint32_t>(bytes.constData() + 8);
    if (width == 0 || height == 0 || width > kPictureMaxSide || height > kPictureMaxSide) return {};
    const qsizetype rowBytes = qsizetype{width} * 4;
    if (bytes.size() != kPictureHeaderSize + rowBytes * qsizetype{height}) return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(image.scanLine(y), bytes.constData() + kPictureHeaderSize + rowBytes * y,
                    static_cast<std::size_t>(rowBytes));
    }
    return image;
}

// A picture file of the compiled-in resources (a null image when there is none or it is not one).
QImage ReadPictureResource(const QString& path);

}  // namespace zanbarud
