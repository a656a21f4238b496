// The labels' own text measures and paint against Qt's: a one-line caption laid out once is drawn on the same
// pixels as QLabel draws it and is as wide as QFontMetrics gives, wrapped lines laid out once as high as it
// gives and drawn as QLabel draws them; the height of lines of a face is what
// QFontMetrics gives, and platform/label_layout's least height of them never more.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <string>

#include "platform/label_layout.hpp"
#include "qt/qt_fonts.hpp"
#include "qt/qt_one_line_caption.hpp"
#include "qt/qt_text_measure.hpp"
#include "qt/qt_wrapped_caption.hpp"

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
        // A label whose text is set while it takes the focus draws it through a text document, centred in
        // whole pixels and never above its top, where drawText centres it between pixels.
        bool focusable;
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const Case cases[] = {
        {"الأساسي", right, 64, 19, 11, false},
        {"الأساسي", left, 64, 19, 11, false},
        {"نسبة بدل الغلاء", centre, 81, 17, 11, false},
        // Digits alone go left to right; an odd height puts the line between whole pixels.
        {"1969.75", right, 67, 16, 10, false},
        {"2228.5", centre, 60, 17, 10, false},
        {"+15%", centre, 50, 28, 11, false},
        {"التقاعد -", right, 64, 16, 10, false},
        // Wider than its box: drawn clipped to it.
        {"تحسين المستوى للمعلمين", right, 40, 17, 11, false},
        {"تحسين المستوى للمعلمين", centre, 40, 9, 11, false},
        {"1725", right, 62, 17, 11, true},
        {"1969.75", right, 67, 16, 10, true},
        {"المزيد .....", right, 80, 16, 11, true},
        // The zoomed windows' faces, with the line between whole pixels and higher than its box.
        {"397", centre, 82, 25, 17, true},
        {"المزيد .....", right, 120, 24, 16, true},
        {"6377", centre, 112, 29, 21, true},
        {"6377", left, 112, 30, 21, true},
        {"قيمة الساعة", centre, 133, 13, 11, true},
        // A space at the end.
        {"الصافي ", right, 64, 19, 11, false},
        {"الصافي ", left, 64, 19, 11, false},
        {"الحوافز المقررة ", centre, 81, 17, 11, false},
        {"الصافي  ", right, 64, 19, 11, false},
        {"1725 ", right, 62, 17, 11, false},
        {"1725 ", left, 62, 17, 11, false},
        {"الصافي ", right, 64, 19, 11, true},
        {"الحوافز المقررة ", centre, 81, 17, 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                     (c.focusable ? ", focusable" : ""));
        QLabel label;
        label.setTextFormat(Qt::PlainText);
        if (c.focusable) label.setFocusPolicy(Qt::StrongFocus);
        label.setText(QString::fromUtf8(c.text));
        label.setFont(Face(kControlFontFamily, c.pixelSize));
        label.setAlignment(c.alignment);
        label.resize(c.width, c.height);
        ASSERT_EQ(label.findChild<QTextDocument*>() != nullptr, c.focusable);

        QImage expected = Blank(label.size());
        label.render(&expected, QPoint(), QRegion(), QWidget::DrawChildren);

        const auto caption = OneLineCaption::Lay(label.text(), label.font(), label);
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->Of(label.text(), label.font()));
        QImage drawn = Blank(label.size());
        QPainter painter(&drawn);
        painter.setPen(label.palette().color(QPalette::WindowText));
        if (c.focusable) {
            caption->DrawAsDocument(painter, label.contentsRect(), label.alignment());
        } else {
            caption->Draw(painter, label.contentsRect(), label.alignment());
        }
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
    for (const char* text : {"الصافي\nالأساسي", "الصافي\tالأساسي", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(OneLineCaption::Lay(QString::fromUtf8(text), plain, device), nullptr);
    }
    // A space at the end in the text's own direction is drawn as it is, in the other it is not.
    EXPECT_NE(OneLineCaption::Lay(QString::fromUtf8("الصافي "), plain, device), nullptr);
    EXPECT_EQ(OneLineCaption::Lay(QString::fromUtf8("الصافي "), plain, device, Qt::LeftToRight), nullptr);
    EXPECT_EQ(OneLineCaption::Lay(QString::fromUtf8("الصافي"), underlined, device), nullptr);
    const auto caption = OneLineCaption::Lay(QString::fromUtf8("الصافي"), plain, device);
    EXPECT_FALSE(caption->Of(QString::fromUtf8("الأساسي"), plain));
    EXPECT_FALSE(caption->Of(QString::fromUtf8("الصافي"), Face(kControlFontFamily, 10)));
}

// A word-wrapping label's caption laid out once, for its fit and its paint: as high as QFontMetrics
// measures it, and drawn on the same pixels as QLabel draws it, wrapped lines and line breaks alike.
TEST(WrappedCaptionTest, MeasuresAndDrawsTheCaptionAsQLabel) {
    struct Case {
        const char* text;
        Qt::Alignment horizontal;
        int width;
        int height;
        const char* family;
        int pixelSize;
    };
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignAbsolute;
    const char* const clock = "السبت - 1448/07/17\n8:41:53 ص";
    const char* const note = "تحسب الإجازة على آخر راتب أساسي للموظف عند انتهاء خدمته";
    const Case cases[] = {
        // The clock, in both faces and both calendars, and at the zoomed windows' faces.
        {clock, centre, 126, 35, kControlFontFamily, 11},
        {clock, centre, 126, 40, kTextFontFamily, 11},
        {"Saturday - 2026/12/26\n8:41:53 AM", centre, 126, 35, kControlFontFamily, 11},
        {clock, centre, 189, 52, kControlFontFamily, 16},
        {clock, centre, 252, 70, kControlFontFamily, 21},
        // Lines wrapped at spaces, aligned to the left and centred.
        {note, left, 120, 80, kControlFontFamily, 11},
        {note, centre, 97, 100, kTextFontFamily, 11},
        // A word wider than the box, and a box that only just holds the lines.
        {"النسبة من الأساسي للدرجة", centre, 30, 80, kControlFontFamily, 11},
        {"Days worked in the month", Qt::AlignRight | Qt::AlignAbsolute, 60, 45, kControlFontFamily, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                     " " + c.family + " " + std::to_string(c.pixelSize));
        QLabel label;
        label.setTextFormat(Qt::PlainText);
        label.setWordWrap(true);
        label.setText(QString::fromUtf8(c.text));
        label.setFont(Face(c.family, c.pixelSize));
        label.setAlignment(c.horizontal | Qt::AlignTop);
        label.resize(c.width, c.height);
        const QRect box = label.contentsRect();

        const auto caption =
            WrappedCaption::Lay(label.text(), label.font(), label, box.width(), c.horizontal);
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->Of(label.text(), label.font(), box.width(), c.horizontal));
        EXPECT_EQ(caption->Height(), QFontMetrics(label.font())
                                         .boundingRect(QRect(0, 0, box.width(), 100000),
                                                       Qt::TextWordWrap | c.horizontal, label.text())
                                         .height());
        ASSERT_TRUE(caption->DrawsWholeIn(box));

        QImage expected = Blank(label.size());
        label.render(&expected, QPoint(), QRegion(), QWidget::DrawChildren);
        QImage drawn = Blank(label.size());
        QPainter painter(&drawn);
        painter.setPen(label.palette().color(QPalette::WindowText));
        caption->Draw(painter, box);
        painter.end();
        EXPECT_EQ(drawn, expected);
    }
}

TEST(WrappedCaptionTest, LeavesToQLabelWhatItWouldDrawOtherwise) {
    QLabel device;
    const QFont plain = Face(kControlFontFamily, 11);
    QFont underlined = plain;
    underlined.setUnderline(true);
    const QString clock = QString::fromUtf8("السبت - 1448/07/17\n8:41:53 ص");
    EXPECT_NE(WrappedCaption::Lay(clock, plain, device, 126, Qt::AlignHCenter), nullptr);
    EXPECT_EQ(WrappedCaption::Lay(clock, underlined, device, 126, Qt::AlignHCenter), nullptr);
    EXPECT_EQ(WrappedCaption::Lay(QString::fromUtf8("الصافي\tالأساسي"), plain, device, 126, Qt::AlignHCenter),
              nullptr);
    // drawText moves each line of a right-to-left text aligned to the right by the spaces it ends in.
    EXPECT_EQ(WrappedCaption::Lay(clock, plain, device, 126, Qt::AlignRight | Qt::AlignAbsolute), nullptr);
    EXPECT_EQ(WrappedCaption::Lay(clock, plain, device, 126, Qt::AlignLeft), nullptr);
    EXPECT_NE(WrappedCaption::Lay(QString::fromUtf8("8:41:53 AM"), plain, device, 126, Qt::AlignLeft),
              nullptr);

    const auto caption = WrappedCaption::Lay(clock, plain, device, 126, Qt::AlignHCenter);
    EXPECT_FALSE(caption->Of(clock, plain, 125, Qt::AlignHCenter));
    EXPECT_FALSE(caption->Of(clock, Face(kControlFontFamily, 10), 126, Qt::AlignHCenter));
    EXPECT_FALSE(caption->Of(clock, plain, 126, Qt::AlignLeft | Qt::AlignAbsolute));
    // drawText leaves out the lines below the box's bottom: such a box is left to it, as is another width.
    EXPECT_TRUE(caption->DrawsWholeIn(QRect(0, 0, 126, caption->Height())));
    EXPECT_FALSE(caption->DrawsWholeIn(QRect(0, 0, 126, caption->Height() - 2)));
    EXPECT_FALSE(caption->DrawsWholeIn(QRect(0, 0, 127, caption->Height())));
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

// The label's fit rules a face out by its height from platform/label_layout's figures before Qt loads it:
// those never rule out lines Qt finds room for, regular or bold, at every size the zooms give, and fall short
// of Qt's height by no more than two pixels a line and one.
TEST(FaceHeightTest, ThePlatformsFiguresNeverRuleOutWhatQtFits) {
    for (const FontRole role : {FontRole::Control, FontRole::LongText}) {
        for (const bool bold : {false, true}) {
            for (int pixelSize = 7; pixelSize <= 40; ++pixelSize) {
                QFont font = Face(FontFamilyOf(role), pixelSize);
                font.setBold(bold);
                QString sample;
                for (int lines = 1; lines <= 4; ++lines) {
                    SCOPED_TRACE(std::string(FontFamilyOf(role)) + (bold ? " bold " : " ") +
                                 std::to_string(pixelSize) + " px, " + std::to_string(lines) + " lines");
                    if (!sample.isEmpty()) sample += QLatin1Char('\n');
                    sample += QChar(0x0628);
                    const int height = LinesHeight(font, lines) + DescentBeyondLines(font);
                    const std::string caption = sample.toStdString();
                    EXPECT_TRUE(FaceMayFit(caption, true, role, pixelSize, height));
                    EXPECT_FALSE(FaceMayFit(caption, true, role, pixelSize, height - 2 * lines - 2));
                }
                EXPECT_TRUE(FaceMayFit("ب", false, role, pixelSize, FaceHeight(font)));
                EXPECT_FALSE(FaceMayFit("ب", false, role, pixelSize, FaceHeight(font) - 3));
            }
        }
    }
}

}  // namespace
}  // namespace zanbarud
