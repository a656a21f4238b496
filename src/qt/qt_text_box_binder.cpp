// Text box: single-line as QLineEdit, multi-line as QPlainTextEdit. Typed characters go through the control's
// key hook and never straight into the widget; everything else the widget edits by itself (Delete, a paste
// from the menu, a drop, undo) reaches the control as the user's edit, whose new characters pass the hook
// as typed ones.

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>
#include <string>

#include "qt/qt_bound_widgets.hpp"
#include "qt/qt_control_binder_kinds.hpp"
#include "qt/qt_fonts.hpp"
#include "qt/qt_keyboard.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

class TextBoxBinder;

class LineEditWidget : public Bound<QLineEdit> {
  public:
    LineEditWidget(TextBoxBinder& binder, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    TextBoxBinder& box_;
};

class PlainTextWidget : public Bound<QPlainTextEdit> {
  public:
    PlainTextWidget(TextBoxBinder& binder, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Laying the document out in the box's face loads that face and shapes every line in view. Until some
    // of the text's area is painted (the notes drawer closed leaves only the box's edge on the window), the
    // widget keeps its face to itself and the document paints nothing.
    bool textPainted_ = false;
    bool faceWaiting_ = false;
    TextBoxBinder& box_;
};

class TextBoxBinder : public ControlBinder {
  public:
    TextBoxBinder(WindowBinder& owner, TextBox& box) : ControlBinder(owner, box) {}

    // Typed characters through the key hook. Returns false when the widget is to handle the key itself: keys
    // without a character, and shortcut characters the hook let through (copy, paste, cut).
    bool HandleKey(const QKeyEvent& event) {
        if (!Alive()) return false;
        QString text = event.text();
        if (event.modifiers().testFlag(Qt::ControlModifier) && !event.modifiers().testFlag(Qt::AltModifier)) {
            // Ctrl with a letter types that letter's control character (Ctrl+V is 22), which a filter
            // refuses; other Ctrl keys type nothing and are the widget's.
            const int key = event.key();
            if (key < Qt::Key_A || key > Qt::Key_Z) return false;
            text = QString(QChar(key - Qt::Key_A + 1));
        }
        if (text.isEmpty() || event.key() == Qt::Key_Delete) return false;
        if (!Accepts()) return true;
        bool widgetHandles = false;
        for (const char32_t code : text.toUcs4()) {
            const int key = static_cast<int>(code);
            ReportSelection();
            const int result = Model().TypeKey(key);
            if (!Alive()) return true;
            if (LeftToToolkit(key, result)) widgetHandles = true;
        }
        return !widgetHandles;
    }

    // The committed text of an input method, character by character as keys.
    void HandleCommit(const QString& text) {
        if (!Alive() || text.isEmpty() || !Accepts()) return;
        for (const char32_t code : text.toUcs4()) {
            ReportSelection();
            Model().TypeKey(static_cast<int>(code));
            if (!Alive()) return;
        }
    }

    // Tells the control where the widget's caret and selection are, before a key or a click reaches it.
    void ReportSelection() {
        if (!Alive()) return;
        int start = 0;
        int end = 0;
        WidgetSelection(start, end);
        ApplyScope scope(*this);
        Model().SetSelection(start, end - start);
    }

    // The widget changed its text by itself (Delete, paste, drop, undo).
    void UserEdited(const QString& display) {
        if (!Alive() || Applying()) return;
        const std::string text = multiLine_ ? FromDisplayText(display) : ToUtf8(display);
        if (text == Model().Text()) return;
        if (!Accepts()) {
            ApplyScope scope(*this);
            ApplyText();
            ApplySelection();
            return;
        }
        userEdit_ = true;
        Model().UserEdit(text);
        userEdit_ = false;
        if (!Alive()) return;
        if (Model().Text() == text) {
            ReportSelection();
        } else {
            ApplyScope scope(*this);
            ApplyText();
            ApplySelection();
        }
    }

    void CommitPlainText() {
        if (plain_ != nullptr) UserEdited(plain_->toPlainText());
    }

    // The field took or lost the focus: a cut figure is shown whole while the user works in it.
    void FocusChanged() {
        if (!Alive() || line_ == nullptr) return;
        ApplyScope scope(*this);
        ApplyCut();
        ApplySelection();
    }

  protected:
    TextBox& Model() const { return ModelAs<TextBox>(); }

    QWidget* CreateWidget(QWidget* parent) override {
        multiLine_ = Model().MultiLine();
        line_ = nullptr;
        plain_ = nullptr;
        if (multiLine_) {
            plain_ = new PlainTextWidget(*this, parent);
            return plain_;
        }
        line_ = new LineEditWidget(*this, parent);
        QObject::connect(line_, &QLineEdit::textEdited, line_,
                         [this](const QString& text) { UserEdited(text); });
        return line_;
    }

    void ApplyProperty(Property property) override {
        switch (property) {
            case Property::Text:
                ApplyText();
                break;
            case Property::Selection:
                // The control moved its caret to the end on taking the user's own text; the widget's is
                // right.
                if (userEdit_) break;
                ApplySelection();
                // Told of its caret, a box shows it, also where the user had scrolled away from it.
                if (plain_ != nullptr) plain_->ensureCursorVisible();
                break;
            case Property::Locked:
                if (line_ != nullptr) line_->setReadOnly(Model().Locked());
                if (plain_ != nullptr) plain_->setReadOnly(Model().Locked());
                ApplyCut();
                break;
            case Property::ToolTip:
                ControlBinder::ApplyProperty(property);
                ApplyCut();
                break;
            case Property::Style:
                if (Model().MultiLine() != multiLine_) {
                    Rebuild();
                    return;
                }
                ApplyStyle();
                break;
            default:
                ControlBinder::ApplyProperty(property);
        }
    }

    void ApplyFont() override {
        Widget()->setFont(ToQFont(Model().GetFont(), TextBoxFontRole(Model()), Zoom()));
        ApplyCut();
    }

    void ApplyGeometry() override {
        ControlBinder::ApplyGeometry();
        ApplyCut();
    }

  private:
    // A locked field's figure too wide for it shows that it is cut while the field has no focus, as a label
    // does (an ellipsis after the start it keeps), rather than scroll to its end and read as a smaller
    // number; its tooltip gives it whole.
    void ApplyCut() {
        if (line_ == nullptr) return;
        const QString whole = ToDisplayText(Model().Text());
        QString shown = whole;
        cut_ = false;
        if (Model().Locked() && !line_->hasFocus()) {
            const QFontMetrics metrics(line_->font());
            // The widget's frame and its own margin of two pixels a side, and a pixel for the caret.
            const int frame =
                line_->hasFrame() ? line_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            const int room = line_->contentsRect().width() - 2 * frame - 5;
            if (room > 0 && metrics.horizontalAdvance(whole) > room) {
                cut_ = true;
                shown = metrics.elidedText(whole, Qt::ElideRight, room);
                if (!whole.isRightToLeft()) shown = QChar(0x2066) + shown + QChar(0x2069);
            }
        }
        if (line_->text() != shown) line_->setText(shown);
        if (cut_) line_->setCursorPosition(0);
        QString tip = Owner().Keyboard().ToolTip(Model());
        if (cut_ && !tip.contains(whole)) tip = tip.isEmpty() ? whole : whole + QLatin1Char('\n') + tip;
        if (line_->toolTip() != tip) line_->setToolTip(tip);
    }

    void ApplyStyle() {
        const Qt::Alignment alignment = HorizontalAlignment(Model().TextAlignment());
        const bool border = Model().Border() == BorderStyle::FixedSingle;
        if (line_ != nullptr) {
            line_->setAlignment(alignment | Qt::AlignVCenter);
            line_->setFrame(border);
        }
        if (plain_ != nullptr) {
            QTextOption option = plain_->document()->defaultTextOption();
            option.setAlignment(alignment);
            option.setTextDirection(Qt::RightToLeft);
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            plain_->document()->setDefaultTextOption(option);
            plain_->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
        }
    }

    void ApplyText() {
        const QString display = ToDisplayText(Model().Text());
        if (line_ != nullptr) ApplyCut();
        if (plain_ != nullptr && plain_->toPlainText() != display) plain_->setPlainText(display);
    }

    // Character positions of the widget's selection (anchor order does not matter).
    void WidgetSelection(int& start, int& end) const {
        if (cut_) {
            // The widget shows a shortened text: it has no selection of the model's text of its own.
            start = Model().SelStart();
            end = start + Model().SelLength();
        } else if (line_ != nullptr) {
            const QString text = line_->text();
            int from = line_->cursorPosition();
            int to = from;
            if (line_->hasSelectedText()) {
                from = line_->selectionStart();
                to = from + static_cast<int>(line_->selectedText().size());
            }
            start = CodePointIndex(text, from);
            end = CodePointIndex(text, to);
        } else if (plain_ != nullptr) {
            const QString text = plain_->toPlainText();
            const QTextCursor cursor = plain_->textCursor();
            start = ModelIndexFromDisplay(text, cursor.selectionStart());
            end = ModelIndexFromDisplay(text, cursor.selectionEnd());
        }
    }

    void ApplySelection() {
        int start = 0;
        int end = 0;
        WidgetSelection(start, end);
        const int wantStart = Model().SelStart();
        const int wantEnd = Model().SelStart() + Model().SelLength();
        if (cut_ || (start == wantStart && end == wantEnd)) return;
        if (line_ != nullptr) {
            const QString text = line_->text();
            const int from = Utf16Index(text, wantStart);
            const int to = Utf16Index(text, wantEnd);
            if (to > from) {
                line_->setSelection(from, to - from);
            } else {
                line_->deselect();
                line_->setCursorPosition(from);
            }
        } else if (plain_ != nullptr) {
            const QString text = plain_->toPlainText();
            QTextCursor cursor = plain_->textCursor();
            cursor.setPosition(DisplayIndexFromModel(text, wantStart));
            cursor.setPosition(DisplayIndexFromModel(text, wantEnd), QTextCursor::KeepAnchor);
            plain_->setTextCursor(cursor);
        }
    }

    QPointer<QLineEdit> line_;
    QPointer<QPlainTextEdit> plain_;
    bool multiLine_ = false;
    bool userEdit_ = false;
    bool cut_ = false;
};

LineEditWidget::LineEditWidget(TextBoxBinder& binder, QWidget* parent)
    : Bound<QLineEdit>(binder, parent), box_(binder) {}

void LineEditWidget::keyPressEvent(QKeyEvent* event) {
    if (box_.HandleKey(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LineEditWidget::inputMethodEvent(QInputMethodEvent* event) {
    // Only the committed text counts, as typed keys; the composition itself is not shown.
    box_.HandleCommit(event->commitString());
    event->accept();
}

void LineEditWidget::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos())) return;
    box_.ReportSelection();
    box_.ForwardClick();
}

void LineEditWidget::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    box_.FocusChanged();
}

void LineEditWidget::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    box_.FocusChanged();
}

void LineEditWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    box_.ReportSelection();
    box_.ForwardDblClick();
}

PlainTextWidget::PlainTextWidget(TextBoxBinder& binder, QWidget* parent)
    : Bound<QPlainTextEdit>(binder, parent), box_(binder) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
}

void PlainTextWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && !textPainted_) {
        QAbstractScrollArea::changeEvent(event);
        faceWaiting_ = true;
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void PlainTextWidget::paintEvent(QPaintEvent* event) {
    if (!textPainted_) {
        const int margin = static_cast<int>(std::ceil(document()->documentMargin()));
        const QRect textArea = viewport()->rect().marginsRemoved(QMargins(margin, margin, margin, margin));
        if (!event->region().intersects(textArea)) return;
        textPainted_ = true;
        if (faceWaiting_) document()->setDefaultFont(font());
        faceWaiting_ = false;
    }
    QPlainTextEdit::paintEvent(event);
}

void PlainTextWidget::keyPressEvent(QKeyEvent* event) {
    if (box_.HandleKey(*event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    box_.CommitPlainText();
}

void PlainTextWidget::inputMethodEvent(QInputMethodEvent* event) {
    box_.HandleCommit(event->commitString());
    event->accept();
}

void PlainTextWidget::insertFromMimeData(const QMimeData* source) {
    QPlainTextEdit::insertFromMimeData(source);
    box_.CommitPlainText();
}

void PlainTextWidget::contextMenuEvent(QContextMenuEvent* event) {
    QPlainTextEdit::contextMenuEvent(event);
    box_.CommitPlainText();
}

void PlainTextWidget::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    box_.ReportSelection();
    box_.ForwardClick();
}

void PlainTextWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    box_.ReportSelection();
    box_.ForwardDblClick();
}

}  // namespace

std::unique_ptr<ControlBinder> MakeTextBoxBinder(WindowBinder& owner, TextBox& box) {
    return std::make_unique<TextBoxBinder>(owner, box);
}

}  // namespace zanbarud
