#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <memory>

#include "platform/label_layout.hpp"
#include "qt/qt_accessibility.hpp"
#include "qt/qt_bound_widgets.hpp"
#include "qt/qt_control_binder_kinds.hpp"
#include "qt/qt_fonts.hpp"
#include "qt/qt_keyboard.hpp"
#include "qt/qt_one_line_caption.hpp"
#include "qt/qt_pixel_lines.hpp"
#include "qt/qt_text.hpp"
#include "qt/qt_text_measure.hpp"
#include "qt/qt_wrapped_caption.hpp"

namespace zanbarud {
namespace {

// A label's single border is drawn over the text's margin rather than inside it: the heading cells are as
// high as one line of text.
class LabelWidget : public Clickable<QLabel> {
  public:
    LabelWidget(ControlBinder& binder, QWidget* parent) : Clickable<QLabel>(binder, parent) {
        setTextFormat(Qt::PlainText);
    }

    void SetBorder(bool border) {
        border_ = border;
        update();
    }

    // QLabel gives a focusable label a text control of its own (a text document, its cursor and their
    // connections) with each text set, though only the focus, keys and clicks that follow the focus use it,
    // and it makes one itself as the focus comes in: a label that has none yet is given its text without it
    // (ten figure cells at start-up), and drawn where the document would put the text.
    void SetCaptionText(const QString& text) {
        if (text == this->text()) return;
        const Qt::FocusPolicy policy = focusPolicy();
        const bool withoutControl = policy != Qt::NoFocus && !hasFocus() && !HasTextDocument();
        if (withoutControl) setFocusPolicy(Qt::NoFocus);
        setText(text);
        if (withoutControl) setFocusPolicy(policy);
        documentOwed_ = withoutControl;
    }

    // The caption as the fit laid it out, drawn while it is still the label's text and face: one line, or
    // lines wrapped to the label's width.
    void SetLaidOut(std::unique_ptr<OneLineCaption> caption) { laidOut_ = std::move(caption); }
    void SetWrapped(std::unique_ptr<WrappedCaption> caption) { wrapped_ = std::move(caption); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        const bool wrapped = PaintsWrapped();
        const bool laidOut = !wrapped && PaintsLaidOut();
        if (!wrapped && !laidOut) {
            // QLabel draws a focusable label's text through its document (a disabled one greyed its way).
            MakeOwedDocument();
            PaintAsQLabel(event);
            if (!border_) return;
        }
        QPainter painter(this);
        if (wrapped || laidOut) {
            // What QLabel draws for a plain text: the text in the label's text colour within its contents.
            painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
            if (wrapped) {
                wrapped_->Draw(painter, contentsRect());
            } else if (DrawsDocument()) {
                laidOut_->DrawAsDocument(painter, contentsRect(), alignment());
            } else {
                laidOut_->Draw(painter, contentsRect(), alignment());
            }
        }
        if (border_)
            PaintBevel(painter, QRectF(rect()), QColor(128, 128, 128), QColor(255, 255, 255), binder_.Zoom());
    }

  private:
    // QLabel lays the text document of a focusable or word-wrapped label out when it first paints it, and
    // each step of that layout asks for the label to be painted again, after the paint under way: under X11
    // the window's first paint was followed by a second one of those labels (7 M instructions at start-up)
    // for the same pixels, as this paint draws the text already laid out.
    void PaintAsQLabel(QPaintEvent* event) {
        const bool updatesDisabled = testAttribute(Qt::WA_UpdatesDisabled);
        setAttribute(Qt::WA_UpdatesDisabled, true);
        QLabel::paintEvent(event);
        setAttribute(Qt::WA_UpdatesDisabled, updatesDisabled);
    }

    // A label whose text was set while it took the focus draws it through a text document of its own, and
    // keeps the document: the caption is drawn where that document puts it, but in a disabled label, which
    // greys it otherwise than drawText does.
    bool PaintsLaidOut() const {
        return laidOut_ != nullptr && (isEnabled() || !DrawsDocument()) && !wordWrap() &&
               frameShape() == NoFrame && margin() == 0 && indent() <= 0 && laidOut_->Of(text(), font());
    }

    // QLabel draws a word-wrapped plain text with drawText in its contents, from their top.
    bool PaintsWrapped() const {
        const QRect contents = contentsRect();
        return wrapped_ != nullptr && wordWrap() && !DrawsDocument() && frameShape() == NoFrame &&
               margin() == 0 && indent() <= 0 && (alignment() & Qt::AlignVertical_Mask) == Qt::AlignTop &&
               wrapped_->Of(text(), font(), contents.width(), alignment()) &&
               wrapped_->DrawsWholeIn(contents);
    }

    bool HasTextDocument() const { return findChild<QTextDocument*>() != nullptr; }
    bool DrawsDocument() const {
        return HasTextDocument() || (documentOwed_ && focusPolicy() != Qt::NoFocus);
    }

    void MakeOwedDocument() {
        if (!documentOwed_ || focusPolicy() == Qt::NoFocus || HasTextDocument()) return;
        documentOwed_ = false;
        const QString caption = text();
        setText(QString());
        setText(caption);
    }

    bool border_ = false;
    bool documentOwed_ = false;
    std::unique_ptr<OneLineCaption> laidOut_;
    std::unique_ptr<WrappedCaption> wrapped_;
};

class LabelBinder : public ControlBinder {
  public:
    LabelBinder(WindowBinder& owner, Label& label) : ControlBinder(owner, label) {}

  protected:
    Label& Model() const { return ModelAs<Label>(); }

    QWidget* CreateWidget(QWidget* parent) override {
        label_ = new LabelWidget(*this, parent);
        return label_;
    }

    void ApplyProperty(Property property) override {
        switch (property) {
            case Property::Text:
                full_ = ToDisplayText(Model().Caption());
                label_->SetCaptionText(full_);
                RequestFit();
                Owner().Accessibility().TextChanged(*this);
                break;
            case Property::Style:
                label_->SetBorder(Model().Border() == BorderStyle::FixedSingle);
                label_->setAutoFillBackground(Model().Back() == BackStyle::Opaque);
                RequestFit();
                break;
            case Property::Geometry:
                ControlBinder::ApplyProperty(property);
                RequestFit();
                break;
            default:
                ControlBinder::ApplyProperty(property);
        }
    }

    void ApplyFont() override { RequestFit(); }

    // The face, size and wrapping that show the caption within the label (platform/text_faces chooses the
    // face); a one-line label that cannot show two lines does not wrap.
    void Fit() override {
        const Label& label = Model();
        const QString& text = full_;
        const double zoom = Zoom();
        const QFont control = ToQFont(label.GetFont(), FontRole::Control, zoom);
        const int height = label_->height();
        const bool multiLine = LabelShowsLines(label, height, QFontMetrics(control).lineSpacing());
        const QMargins margins =
            LabelTextMargins(multiLine, label.Border() == BorderStyle::FixedSingle, zoom);
        if (label_->contentsMargins() != margins) label_->setContentsMargins(margins);
        const int width = std::max(1, label_->width() - margins.left() - margins.right());
        const int inside = height - margins.top() - margins.bottom();
        const Qt::Alignment horizontal = HorizontalAlignment(label.TextAlignment());
        // Measuring shapes the text, loading the fallback faces of characters the face lacks; the tests that
        // need no shaping come first.
        // The last one-line layout made, which the paint draws when its face is the one chosen, and the
        // caption's width on one line in the face measured last, which tells whether the chosen one cuts it.
        std::unique_ptr<OneLineCaption> laidOut;
        // The last wrapped layout made, which the paint draws when its face is the one chosen.
        std::unique_ptr<WrappedCaption> wrapped;
        QFont measured;
        int measuredWidth = -1;
        const auto faceOf = [&](const CaptionFace& face) {
            QFont font = face.role == FontRole::Control ? control : ToQFont(label.GetFont(), face.role, zoom);
            if (face.pixelsLess != 0) font.setPixelSize(font.pixelSize() - face.pixelsLess);
            return font;
        };
        const auto fits = [&](const CaptionFace& face) {
            const QFont font = faceOf(face);
            if (!multiLine && text.contains(QLatin1Char('\n'))) return false;
            // No text is less high than a line of the face on each of its lines (a line is as high as the
            // face whatever it holds, and wrapping only adds lines): worked out from the face's figures, this
            // shapes nothing and loads no face, so a reading face too tall is never loaded (the clock's).
            if (!FaceMayFit(label.Caption(), multiLine, face.role, font.pixelSize(), inside)) return false;
            const QFontMetrics metrics(font);
            if (!multiLine) {
                if (FaceHeight(font) > inside) return false;
                laidOut = OneLineCaption::Lay(text, font, *label_);
                measured = font;
                measuredWidth = laidOut != nullptr ? laidOut->Width() : metrics.horizontalAdvance(text);
                return measuredWidth <= width;
            }
            const int flags = Qt::TextWordWrap | horizontal;
            const QRect box(0, 0, width, 100000);
            const int room = inside - DescentBeyondLines(font);
            if (LinesHeight(font, FilledLines(label.Caption())) > room) return false;
            wrapped = WrappedCaption::Lay(text, font, *label_, width, horizontal);
            const int height =
                wrapped != nullptr ? wrapped->Height() : metrics.boundingRect(box, flags, text).height();
            return height <= room;
        };
        const QFont chosen = faceOf(ChooseCaptionFace(label.Caption(), multiLine, fits));
        // Each of these updates the label and asks its container for a new layout, also when nothing changed.
        if (label_->wordWrap() != multiLine) label_->setWordWrap(multiLine);
        const Qt::Alignment alignment = horizontal | (multiLine ? Qt::AlignTop : Qt::AlignVCenter);
        if (label_->alignment() != alignment) label_->setAlignment(alignment);
        if (label_->font() != chosen) label_->setFont(chosen);

        // A line still too wide shows that it is cut, with an ellipsis, rather than lose its ends to the
        // border: a figure cut at its leading digits would read as a smaller number. It keeps its start, and
        // a text without Arabic letters (a figure) reads left to right, its ellipsis after the digits kept.
        const QFontMetrics metrics(chosen);
        const bool laidOutInChosen = laidOut != nullptr && laidOut->Of(text, label_->font());
        const bool wasCut = cut_;
        cut_ = !multiLine && !text.contains(QLatin1Char('\n')) &&
               (measuredWidth >= 0 && measured == chosen ? measuredWidth : metrics.horizontalAdvance(text)) >
                   width;
        QString shown = text;
        if (cut_) {
            shown = metrics.elidedText(text, Qt::ElideRight, width);
            if (!text.isRightToLeft()) shown = QChar(0x2066) + shown + QChar(0x2069);
        }
        label_->SetCaptionText(shown);
        label_->SetLaidOut(laidOutInChosen && !cut_ ? std::move(laidOut) : nullptr);
        const bool wrappedInChosen =
            multiLine && wrapped != nullptr && wrapped->Of(text, label_->font(), width, horizontal);
        label_->SetWrapped(wrappedInChosen ? std::move(wrapped) : nullptr);
        // An uncut caption leaves the tooltip as the tooltip's own change last set it.
        if (cut_ || wasCut) {
            const QString tip = ShownToolTip();
            if (label_->toolTip() != tip) label_->setToolTip(tip);
        }
    }

    // A cut caption's tooltip gives it whole, before the label's own tooltip (which may already end in it).
    QString ShownToolTip() const override {
        QString tip = ControlBinder::ShownToolTip();
        if (cut_ && !tip.contains(full_)) tip = tip.isEmpty() ? full_ : full_ + QLatin1Char('\n') + tip;
        return tip;
    }

  private:
    QPointer<LabelWidget> label_;
    // The caption as shown when it fits.
    QString full_;
    bool cut_ = false;
};

}  // namespace

std::unique_ptr<ControlBinder> MakeLabelBinder(WindowBinder& owner, Label& label) {
    return std::make_unique<LabelBinder>(owner, label);
}

}  // namespace zanbarud
