#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QResource>
#include <algorithm>

#include "program_fixture.hpp"
#include "qt/picture_files.hpp"
#include "qt/qt_application.hpp"

namespace zanbarud::testing {
namespace {

TEST(PictureFileTest, PixelsComeBackAsTheyWereDrawn) {
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixelColor(0, 0, QColor(0xD2, 0x4B, 0x4B));
    image.setPixelColor(2, 1, QColor(0, 0, 255, 255));
    const QByteArray bytes = EncodePicture(image);
    const QImage back = DecodePicture(bytes);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), image.size());
    EXPECT_EQ(back, image);

    // Shown from where the file lies, or copied from a place where its rows are not 32-bit aligned.
    const QImage view = ViewPicture(bytes.constData(), bytes.size());
    EXPECT_EQ(view, image);
    EXPECT_EQ(view.constBits(), reinterpret_cast<const uchar*>(bytes.constData()) + kPictureHeaderSize);
    const QByteArray shifted = "x" + bytes;
    const QImage copied = ViewPicture(shifted.constData() + 1, bytes.size());
    EXPECT_EQ(copied, image);
    EXPECT_NE(copied.constBits(),
              reinterpret_cast<const uchar*>(shifted.constData()) + 1 + kPictureHeaderSize);
}

TEST(PictureFileTest, AnythingElseIsNoPicture) {
    QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    const QByteArray good = EncodePicture(image);
    QByteArray badMagic = good;
    badMagic[0] = 'X';
    QByteArray wide = good;
    wide[4] = 3;  // three pixels a row, with the bytes of two
    QByteArray zero = good;
    zero[8] = 0;
    QByteArray huge = good;
    huge[5] = 0x7F;  // 32,514 pixels wide
    const QByteArray rows[] = {
        {},         good.left(11), good.chopped(1),
        good + "x", badMagic,      wide,
        zero,       huge,          QByteArray("ZBPX\xff\xff\xff\xff\xff\xff\xff\xff", 12)};
    for (const QByteArray& bytes : rows) {
        SCOPED_TRACE(bytes.toHex().left(40).toStdString());
        EXPECT_TRUE(DecodePicture(bytes).isNull());
        EXPECT_TRUE(ViewPicture(bytes.constData(), bytes.size()).isNull());
    }
}

TEST(PictureFileTest, ScreensAndZoomsTakeTheNextLargerDrawing) {
    // The screen's ratio times the zoom: each zoom level on a screen of ratio 1 or 2 has its own drawing.
    const struct {
        double scale;
        int drawn;
    } rows[] = {{0.5, 100},   {1.0, 100},   {1.25, 125}, {1.3, 150},  {1.5, 150},
                {1.75, 175},  {1.875, 200}, {2.0, 200},  {2.25, 225}, {2.5, 250},
                {2.625, 275}, {3.0, 300},   {3.5, 350},  {4.0, 400},  {5.0, 400}};
    for (const auto& row : rows) EXPECT_EQ(PictureScaleFor(row.scale), row.drawn) << row.scale;
}

// Every SVG of the sources is in the program at every scale, each drawing the size of the first times its
// scale; so is every picture a window shows when it opens.
class CompiledPicturesTest : public ProgramTest {};

TEST_F(CompiledPicturesTest, EveryPictureAtEveryScale) {
    const QDir sources(QStringLiteral(ZANBARUD_ICON_SOURCES));
    QStringList names;
    for (const QString& file : sources.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        if (file != QLatin1String("zanbarud.svg")) names << file.chopped(4);
    }
    ASSERT_GE(names.size(), 10) << sources.path().toStdString();
    for (Window* window : app.Windows()) {
        for (Control* control : window->Controls()) {
            const auto* picture = dynamic_cast<const Picture*>(control);
            if (picture != nullptr && !picture->Image().empty()) {
                EXPECT_TRUE(names.contains(ToQString(picture->Image())))
                    << window->Name() << "." << picture->Name() << ": " << picture->Image();
            }
        }
    }
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage base = ReadPictureResource(QStringLiteral(":/icons/") + PictureFileName(name, 100));
        ASSERT_FALSE(base.isNull());
        for (const int scale : kPictureScales) {
            const QImage drawn =
                ReadPictureResource(QStringLiteral(":/icons/") + PictureFileName(name, scale));
            EXPECT_EQ(drawn.size(), PictureSizeAt(base.size(), scale)) << scale;
        }
    }
}

// What every start reads, the window icon and the pictures of the windows at 100 % on a screen of ratio 1,
// is kept unpacked, so that showing it costs no unpacking; the other scales are packed.
TEST_F(CompiledPicturesTest, WhatEveryStartReadsIsKeptUnpacked) {
    const QDir icons(QStringLiteral(":/icons"));
    const QDir window(QStringLiteral(":/icons/window"));
    QStringList unpacked;
    for (const QString& file : window.entryList(QDir::Files)) unpacked << window.filePath(file);
    for (const QString& file : icons.entryList({QStringLiteral("*@100.argb")}, QDir::Files))
        unpacked << icons.filePath(file);
    ASSERT_GE(unpacked.size(), 13);
    for (const QString& path : unpacked)
        EXPECT_EQ(QResource(path).compressionAlgorithm(), QResource::NoCompression) << path.toStdString();
    EXPECT_NE(QResource(QStringLiteral(":/icons/about@200.argb")).compressionAlgorithm(),
              QResource::NoCompression);
    // And shown from the program's own pages, not copied.
    for (const QString& path : unpacked) {
        const QResource resource(path);
        EXPECT_EQ(ReadPictureResource(path).constBits(), resource.data() + kPictureHeaderSize)
            << path.toStdString();
    }
}

TEST(WindowIconTest, HasEverySizeUpTo128) {
    const QIcon icon = WindowIcon();
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes, (QList<QSize>{{48, 48}, {64, 64}, {128, 128}}));
    EXPECT_EQ(icon.pixmap(48, 48).toImage().pixelColor(24, 24).alpha(), 255);
}

}  // namespace
}  // namespace zanbarud::testing
