/*
 * Writes the texts a window shows at the moment of the call to a tab-separated file.
 * WriteFirstScreen puts the window's size first, then passes its visible descendants that overlap
 * the window to a Writer. The Writer picks the text by the kind of widget and turns its box into
 * window coordinates. It holds only references, so the window and the stream must outlive it.
 */
#include "qt/qt_first_screen.hpp"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextStream>

#include "qt/qt_control_binder_kinds.hpp"
#include "qt/qt_row_list.hpp"

namespace zanbarud {

namespace {

// Backslashes are doubled first. Done last, that step would also double the ones added here, and a
// tab would come out as \\t, which reads as a backslash followed by a t.
QString Escaped(QString text) {
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

class Writer {
  public:
    Writer(const QWidget& window, QTextStream& out) : window_(window), out_(out) {}

    void Text(const QWidget& widget, const QRect& local, const QString& text) {
        if (text.isEmpty()) return;
        const QFont& font = widget.font();
        // The face and the size the text really gets, after any substitution.
        const QFontInfo info(font);
        // `local` is in the widget's own coordinates, and mapTo needs the widget to be a
        // descendant of the window.
        const QPoint at = widget.mapTo(&window_, local.topLeft());
        out_ << at.x() << '\t' << at.y() << '\t' << local.width() << '\t' << local.height() << '\t'
             << info.family() << '\t' << info.pixelSize() << '\t' << (info.bold() ? 1 : 0) << '\t'
             << Escaped(text) << '\n';
    }

    // The first kind that matches wins, and a widget that matches none writes nothing. A frame's
    // caption is looked for before the rows of a list.
    void Widget(const QWidget& widget) {
        const QRect whole = widget.rect();
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            Text(widget, whole, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
            Text(widget, whole, button->text());
        } else if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
            Text(widget, whole, line->text());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
            Text(widget, whole, combo->currentText());
        } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
            Text(widget, whole, plain->toPlainText());
        } else if (const ShownCaption caption = FrameCaption(widget); !caption.text.isEmpty()) {
            Text(widget, caption.box, caption.text);
        } else if (const auto* list = qobject_cast<const RowList*>(&widget)) {
            const QWidget& view = *list->viewport();
            for (int row = 0; row < list->count(); ++row) {
                // Text maps from the viewport, so the row's box is moved into the viewport's
                // coordinates: with the viewport at (1, 1), a row at (1, 21) becomes (0, 20).
                const QRect area = list->RowRect(row).translated(-view.pos());
                // A row partly in view is written with its full box, not clipped.
                if (area.intersects(view.rect())) Text(view, area, list->Text(row));
            }
        }
    }

  private:
    const QWidget& window_;
    QTextStream& out_;
};

}  // namespace

bool WriteFirstScreen(const QWidget& window, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    out << "window\t" << window.width() << '\t' << window.height() << '\n';
    Writer writer(window, out);
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // A widget waiting off the window's edge (a panel before it slides in) is not painted.
        const QRect area(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        // isVisibleTo asks whether the widget would show if the window did, so this also works
        // before the window is on screen.
        if (widget->isVisibleTo(&window) && area.intersects(window.rect())) writer.Widget(*widget);
    }
    // The stream buffers its output, so a failed write may only show in the checks below once it
    // is flushed.
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
}

}  // namespace zanbarud
