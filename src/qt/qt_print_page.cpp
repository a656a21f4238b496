#include "qt/qt_print_page.hpp"

#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include "qt/qt_fonts.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {

std::vector<PageText> PageTexts(const PrintedPage& page) {
    PageRecorder recorder;
    PrintPage(page, recorder);
    return recorder.TakeTexts();
}

void PaintPageTexts(QPainter& painter, const std::vector<PageText>& texts) {
    QPaintDevice* device = painter.device();
    const double dotsPerCm = device->logicalDpiX() / 2.54;
    auto* pages = dynamic_cast<QPagedPaintDevice*>(device);
    int sheet = 0;
    for (const PageText& item : texts) {
        for (; sheet < item.sheet; ++sheet) {
            if (pages != nullptr) pages->newPage();
        }
        QFont font(ResolveFontFamily(item.font.name, FontRole::Control));
        font.setPointSizeF(item.font.size);
        font.setBold(item.font.bold);
        painter.setPen(ToQColor(item.font.colour));
        // Laid out here, right to left, and drawn as glyphs: a print preview records the page and would
        // otherwise lay each piece of text out again left to right, turning its brackets around.
        QTextLayout layout(ToQString(item.text), font, device);
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(Qt::RightToLeft);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid()) line.setLineWidth(line.naturalTextWidth());
        layout.endLayout();
        // The position is the top left corner of the text's line, as the old platform placed it.
        const QPointF topLeft(item.xCm * dotsPerCm, item.yCm * dotsPerCm);
        for (const QGlyphRun& run : layout.glyphRuns()) painter.drawGlyphRun(topLeft, run);
    }
}

}  // namespace zanbarud
