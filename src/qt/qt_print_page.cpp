#include "qt/qt_print_page.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "qt/qt_fonts.hpp"
#include "qt/qt_modal.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {

std::vector<PageText> PageTexts(const PrintedPage& page) {
    PageRecorder recorder;
    PrintPage(page, recorder);
    return recorder.TakeTexts();
}

void PreparePageLayout(QPrinter& printer) {
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

void PaintPageTexts(QPainter& painter, QPrinter& printer, const std::vector<PageText>& texts) {
    painter.setLayoutDirection(Qt::RightToLeft);
    const double dotsPerCm = printer.resolution() / 2.54;
    for (const PageText& item : texts) {
        QFont font(ResolveFontFamily(item.font.name, FontRole::Control));
        font.setPointSizeF(item.font.size);
        font.setBold(item.font.bold);
        painter.setFont(font);
        painter.setPen(ToQColor(item.font.colour));
        const QFontMetricsF metrics(font, &printer);
        // The position is the top left corner of the text's line, as the old platform placed it.
        const QString text = ToQString(item.text);
        const QPointF topLeft(item.xCm * dotsPerCm, item.yCm * dotsPerCm);
        const QRectF box(topLeft, QSizeF(metrics.horizontalAdvance(text) + 1, metrics.height()));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine, text);
    }
}

bool PrintPageTexts(QPrinter& printer, const std::vector<PageText>& texts) {
    PreparePageLayout(printer);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    PaintPageTexts(painter, printer, texts);
    painter.end();
    return true;
}

QString AskPdfFile(QWidget* parent) {
    QString file;
    {
        ModalScope scope;
        file = QFileDialog::getSaveFileName(parent, QStringLiteral("حفظ السلم في ملف PDF"),
                                            QDir::home().filePath(QStringLiteral("zanbarud.pdf")),
                                            QStringLiteral("PDF (*.pdf)"));
    }
    if (!file.isEmpty() && !file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        file += QLatin1String(".pdf");
    }
    return file;
}

}  // namespace zanbarud
