// The labels' own text measures and paint against Qt's: a one-line caption laid out once is drawn on the same
// pixels as QLabel draws it, and its width and the height of lines of a face are what QFontMetrics gives.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <string>

#include "qt/qt_fonts.hpp"
#include "qt/qt_one_line_caption.hpp"

namespace zanbarud {
namespace {

QFont Face(const char* family, int pixelSize) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    return font;
}

QImage Blank(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

TEST(OneLineCaptionTest, DrawsTheCaptionOnTheSamePixelsAsQLabel) {
    struct Case {
        const char* text;
        Qt::Alignment alignment;
        int width;
        int height;
        int pixelSize;
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const Case cases[] = {
        {"الأساسي", right, 64, 19, 11},
        {"الأساسي", left, 64, 19, 11},
        {"نسبة بدل الغلاء", centre, 81, 17, 11},
        // Digits alone go left to right; an odd height puts the line between whole pixels.
        {"1969.75", right, 67, 16, 10},
        {"2228.5", centre, 60, 17, 10},
        {"+15%", centre, 50, 28, 11},
        {"التقاعد -", right, 64, 16, 10},
        // Wider than its box: drawn clipped to it.
        {"تحسين المستوى للمعلمين", right, 40, 17, 11},
        {"تحسين المستوى للمعلمين", centre, 40, 9, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width) + "x" + std::to_string(c.height));
        QLabel label;
        label.setTextFormat(Qt::PlainText);
        label.setText(QString::fromUtf8(c.text));
        label.setFont(Face(kControlFontFamily, c.pixelSize));
        label.setAlignment(c.alignment);
        label.resize(c.width, c.height);

        QImage expected = Blank(label.size());
        label.render(&expected, QPoint(), QRegion(), QWidget::DrawChildren);

        const auto caption = OneLineCaption::Lay(label.text(), label.font(), label);
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->Of(label.text(), label.font()));
        QImage drawn = Blank(label.size());
        QPainter painter(&drawn);
        painter.setPen(label.palette().color(QPalette::WindowText));
        caption->Draw(painter, label.contentsRect(), label.alignment());
        painter.end();
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(caption->Width(), QFontMetrics(label.font()).horizontalAdvance(label.text()));
    }
}

TEST(OneLineCaptionTest, LeavesToQLabelWhatDrawTextTreatsItsOwnWay) {
    QLabel device;
    const QFont plain = Face(kControlFontFamily, 11);
    QFont underlined = plain;
    underlined.setUnderline(true);
    EXPECT_NE(OneLineCaption::Lay(QString::fromUtf8("الصافي"), plain, device), nullptr);
    for (const char* text : {"الصافي ", "الصافي\nالأساسي", "الصافي\tالأساسي", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(OneLineCaption::Lay(QString::fromUtf8(text), plain, device), nullptr);
    }
    EXPECT_EQ(OneLineCaption::Lay(QString::fromUtf8("الصافي"), underlined, device), nullptr);
    const auto caption = OneLineCaption::Lay(QString::fromUtf8("الصافي"), plain, device);
    EXPECT_FALSE(caption->Of(QString::fromUtf8("الأساسي"), plain));
    EXPECT_FALSE(caption->Of(QString::fromUtf8("الصافي"), Face(kControlFontFamily, 10)));
}

TEST(LinesHeightTest, IsTheHeightQtGivesLinesOfTheFacesLetters) {
    for (const char* family : {kControlFontFamily, kTextFontFamily}) {
        for (int pixelSize = 9; pixelSize <= 16; ++pixelSize) {
            const QFont font = Face(family, pixelSize);
            QString sample;
            for (int lines = 1; lines <= 4; ++lines) {
                SCOPED_TRACE(std::string(family) + " " + std::to_string(pixelSize) + " px, " +
                             std::to_string(lines) + " lines");
                if (!sample.isEmpty()) sample += QLatin1Char('\n');
                sample += QChar(0x0628);
                const QRect box(0, 0, 300, 100000);
                EXPECT_EQ(LinesHeight(font, lines),
                          QFontMetrics(font).boundingRect(box, Qt::TextWordWrap, sample).height());
            }
        }
    }
}

}  // namespace
}  // namespace zanbarud
