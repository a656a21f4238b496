#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/amount_rows.hpp"
#include "platform/utf8.hpp"
#include "qt/picture_files.hpp"
#include "qt/qt_accessibility.hpp"
#include "qt/qt_binders.hpp"
#include "qt/qt_binding.hpp"
#include "qt/qt_fonts.hpp"
#include "qt/qt_keyboard.hpp"
#include "qt/qt_one_line_caption.hpp"
#include "qt/qt_pixel_lines.hpp"
#include "qt/qt_text.hpp"
#include "qt/qt_text_measure.hpp"

namespace zanbarud {

// ---------------------------------------------------------------------------------------------------------
// Shared by every kind

ControlBinder::ControlBinder(WindowBinder& owner, Control& control) : control_(&control), owner_(&owner) {}

ControlBinder::~ControlBinder() {
    Disarm(token_);
    if (Alive()) control_->SetObserver(nullptr);
    delete widget_.data();
}

void ControlBinder::Observe() {
    auto token = std::make_shared<LifeToken>();
    token->gone = [this] { ControlGone(); };
    token_ = token;
    // Before the widget exists the changes have nowhere to go (Create copies the state as it is then), but a
    // move or being shown may bring the control into view.
    control_->SetObserver([this, token](Control&, Property property) {
        if (created_) {
            Apply(property);
        } else if (property == Property::Geometry || property == Property::Visible) {
            owner_->WaitingMoved(*this);
        }
    });
}

void ControlBinder::Create(QWidget* parent) {
    if (!Alive() || created_) return;
    created_ = true;
    MakeWidget(parent);
    ApplyAll();
    owner_->ControlAttached(*this);
}

void ControlBinder::MakeWidget(QWidget* parent) {
    widget_ = CreateWidget(parent);
    widgetless_ = widget_ == nullptr;
    if (widget_ != nullptr) {
        widget_->setObjectName(ToQString(control_->Name()));
        widget_->setMouseTracking(true);
    }
}

QRect ControlBinder::Area() const {
    // Both edges are rounded, so that neighbours that touch in twips touch in pixels.
    const double zoom = Zoom();
    const int left = Pixels(control_->Left(), zoom);
    const int top = Pixels(control_->Top(), zoom);
    const int right = Pixels(control_->Left() + control_->Width(), zoom);
    const int bottom = Pixels(control_->Top() + control_->Height(), zoom);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void ControlBinder::ControlGone() {
    owner_->ControlGone(this);
    control_ = nullptr;
    // Deleted with the binder once the event that destroyed the control has returned.
    if (widget_ != nullptr) widget_->hide();
}

bool ControlBinder::Accepts() const {
    return Alive() && !Applying() && owner_->Binding().AcceptsGesture(*control_);
}

void ControlBinder::ForwardClick() {
    if (Accepts()) control_->Click();
}

void ControlBinder::ForwardDblClick() {
    if (Accepts()) control_->DblClick();
}

void ControlBinder::ForwardMouseMove() {
    if (Accepts()) control_->MouseMove();
}

void ControlBinder::ApplyAll() {
    // Everything a control can show, in an order where a caret follows its text and a selection its entries.
    static constexpr std::array kAll = {
        Property::Style,   Property::Geometry,  Property::Visible,   Property::Enabled,  Property::ForeColor,
        Property::Font,    Property::ToolTip,   Property::Cursor,    Property::Locked,   Property::ItemsReset,
        Property::Text,    Property::Selection, Property::ListIndex, Property::TopIndex, Property::Value,
        Property::Picture, Property::Shape,     Property::Interval,
    };
    ApplyScope scope(*this);
    // A rebuild inside ApplyAll copies everything again; the outer one finishes.
    const bool outer = applyingAll_;
    applyingAll_ = true;
    for (Property property : kAll) Apply(property);
    applyingAll_ = outer;
    if (!outer && fitPending_) RequestFit();
}

void ControlBinder::RequestFit() {
    if (applyingAll_ || !Alive() || widget_ == nullptr || !widget_->isVisible()) {
        fitPending_ = true;
        return;
    }
    fitPending_ = false;
    Fit();
}

void ControlBinder::Shown() {
    if (fitPending_) RequestFit();
}

double ControlBinder::Zoom() const { return owner_->Binding().Zoom(); }

void ControlBinder::Rezoom() {
    if (!Alive() || widget_ == nullptr) return;
    // What depends on the zoom: the place and size, the face (and with it a caption's fit), a shape's look;
    // the pictures and lines are drawn at the zoom when painted.
    Apply(Property::Geometry);
    Apply(Property::Font);
    Apply(Property::Shape);
    widget_->update();
}

void ControlBinder::Apply(Property property) {
    // Nothing to copy once the control is gone, nor into a widget gone before it (the end of the program
    // lets the widgets go first).
    if (!Alive() || (widget_ == nullptr && !widgetless_)) return;
    ApplyScope scope(*this);
    ApplyProperty(property);
}

void ControlBinder::ApplyProperty(Property property) {
    switch (property) {
        case Property::Geometry:
            ApplyGeometry();
            if (container_ && !applyingAll_) owner_->RevealContainers();
            break;
        case Property::Visible:
            widget_->setVisible(control_->Visible());
            if (container_ && !applyingAll_) owner_->RevealContainers();
            break;
        case Property::Enabled:
            widget_->setEnabled(control_->Enabled());
            break;
        case Property::ZOrder:
            owner_->Restack(widget_->parentWidget());
            break;
        case Property::ForeColor:
        case Property::BackColor:
            ApplyColours();
            break;
        case Property::Font:
            ApplyFont();
            break;
        case Property::ToolTip:
            widget_->setToolTip(owner_->Keyboard().ToolTip(*control_));
            owner_->Accessibility().TextChanged(*this);
            break;
        case Property::Cursor:
            if (control_->MouseCursor() == Cursor::Hand) {
                widget_->setCursor(Qt::PointingHandCursor);
            } else {
                widget_->unsetCursor();
            }
            break;
        default:
            break;
    }
}

void ControlBinder::ApplyGeometry() { widget_->setGeometry(Area()); }

void ControlBinder::ApplyColours() {
    QPalette palette = widget_->palette();
    const QColor fore = ToQColor(control_->ForeColor());
    const QColor back = ToQColor(control_->BackColor());
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Button, back);
    // A disabled control keeps the style's grey text, as the old platform greyed a disabled caption.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, fore);
        }
    }
    // The selected entry stays marked when its list loses the focus: the ladder shows the chosen step in
    // three columns at once.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    widget_->setPalette(palette);
}

void ControlBinder::ApplyFont() { widget_->setFont(ToQFont(control_->GetFont(), FontRole::Control, Zoom())); }

void ControlBinder::Rebuild() {
    QWidget* old = widget_;
    QWidget* parent = old != nullptr ? old->parentWidget() : nullptr;
    if (old != nullptr) {
        old->hide();
        // Later: the old widget may be the one whose event is being handled.
        old->deleteLater();
    }
    MakeWidget(parent);
    ApplyAll();
    owner_->Restack(parent);
    owner_->ControlAttached(*this);
}

namespace {

// ---------------------------------------------------------------------------------------------------------
// Widgets. Each forwards the pointer moving over it to its own control and keeps the move from reaching the
// container, which would take it for the bare background.

template <class Base>
class Bound : public Base {
  public:
    template <class... Args>
    explicit Bound(ControlBinder& binder, Args&&... args)
        : Base(std::forward<Args>(args)...), binder_(binder) {}

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        Base::mouseMoveEvent(event);
        event->accept();
        binder_.ForwardMouseMove();
    }
    void showEvent(QShowEvent* event) override {
        Base::showEvent(event);
        binder_.Shown();
    }
    ControlBinder& binder_;
};

// A click is a press and a release inside the widget; the second press of a double click is a double click,
// not a second click.
template <class Base>
class Clickable : public Bound<Base> {
  public:
    using Bound<Base>::Bound;

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        Base::mousePressEvent(event);
        event->accept();
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        Base::mouseReleaseEvent(event);
        event->accept();
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && this->rect().contains(event->pos());
        pressed_ = false;
        if (click) this->binder_.ForwardClick();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        event->accept();
        pressed_ = false;
        if (event->button() == Qt::LeftButton) this->binder_.ForwardDblClick();
    }

  private:
    bool pressed_ = false;
};

Qt::Alignment HorizontalAlignment(Alignment alignment) {
    // Absolute: under the right-to-left layout Qt would otherwise swap left and right.
    switch (alignment) {
        case Alignment::Left:
            return Qt::AlignLeft | Qt::AlignAbsolute;
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Right:
            break;
    }
    return Qt::AlignRight | Qt::AlignAbsolute;
}

// ---------------------------------------------------------------------------------------------------------
// Label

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

    // The caption as the fit laid it out, drawn while it is still the label's text and face.
    void SetLaidOut(std::unique_ptr<OneLineCaption> caption) { laidOut_ = std::move(caption); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        const bool laidOut = PaintsLaidOut();
        if (!laidOut) QLabel::paintEvent(event);
        if (!laidOut && !border_) return;
        QPainter painter(this);
        if (laidOut) {
            // What QLabel draws for a plain text: the text in the label's text colour within its contents.
            painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
            laidOut_->Draw(painter, contentsRect(), alignment());
        }
        if (border_)
            PaintBevel(painter, QRectF(rect()), QColor(128, 128, 128), QColor(255, 255, 255), binder_.Zoom());
    }

  private:
    // A focusable label draws through a text document of Qt's, as a word-wrapped one does.
    bool PaintsLaidOut() const {
        return laidOut_ != nullptr && focusPolicy() == Qt::NoFocus && !wordWrap() &&
               frameShape() == NoFrame && margin() == 0 && indent() <= 0 && laidOut_->Of(text(), font());
    }

    bool border_ = false;
    std::unique_ptr<OneLineCaption> laidOut_;
};

// The lines of the text that hold any letter.
int FilledLines(const QString& text) {
    int lines = 0;
    bool open = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            open = false;
        } else if (!open) {
            ++lines;
            open = true;
        }
    }
    return lines;
}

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
                label_->setText(full_);
                RequestFit();
                Owner().Accessibility().TextChanged(*this);
                break;
            case Property::ToolTip:
                ControlBinder::ApplyProperty(property);
                ApplyCutToolTip();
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

    // The face, size and wrapping that show the caption within the label. The layout was made for a narrower
    // face: a long text takes the reading face where it fits, a one-line label that cannot show two lines
    // does not wrap, and a caption too big for its label steps down a pixel or two rather than lose its end.
    void Fit() override {
        const Label& label = Model();
        const QString& text = full_;
        const double zoom = Zoom();
        const QFont control = ToQFont(label.GetFont(), FontRole::Control, zoom);
        const int height = label_->height();
        const bool wrapAllowed = !label.AutoSize() || label.WordWrap();
        const bool multiLine = wrapAllowed && height >= 2 * QFontMetrics(control).lineSpacing() - 2;
        const QMargins margins =
            LabelTextMargins(multiLine, label.Border() == BorderStyle::FixedSingle, zoom);
        if (label_->contentsMargins() != margins) label_->setContentsMargins(margins);
        const int width = std::max(1, label_->width() - margins.left() - margins.right());
        const int inside = height - margins.top() - margins.bottom();
        const Qt::Alignment horizontal = HorizontalAlignment(label.TextAlignment());
        // Measuring shapes the text, loading the fallback faces of characters the face lacks; the tests that
        // need no shaping come first.
        // The last one-line layout made, which the paint draws when its face is the one chosen.
        std::unique_ptr<OneLineCaption> laidOut;
        const auto fits = [&](const QFont& font) {
            const QFontMetrics metrics(font);
            if (!multiLine) {
                if (text.contains(QLatin1Char('\n')) || FaceHeight(font) > inside) return false;
                laidOut = OneLineCaption::Lay(text, font, *label_);
                return (laidOut != nullptr ? laidOut->Width() : metrics.horizontalAdvance(text)) <= width;
            }
            const int flags = Qt::TextWordWrap | horizontal;
            const QRect box(0, 0, width, 100000);
            const int room = inside - DescentBeyondLines(font);
            // No text is less high than a letter of the face on each of its lines (a line is as high as the
            // face whatever it holds, and wrapping only adds lines); worked out from the metrics, this shapes
            // nothing, and a reading face that does not fit is never loaded for Arabic letters.
            if (LinesHeight(font, FilledLines(text)) > room) return false;
            return metrics.boundingRect(box, flags, text).height() <= room;
        };
        QFont chosen = control;
        bool fitted = false;
        if (IsLongText(label.Caption())) {
            const QFont reading = ToQFont(label.GetFont(), FontRole::LongText, zoom);
            fitted = fits(reading);
            if (fitted) chosen = reading;
        }
        if (!fitted && !fits(chosen)) {
            // A wrapped text has more lines to lose than a one-line caption has width: one pixel at most.
            // The last step is taken whether it fits or not.
            const int steps = multiLine ? 1 : 2;
            for (int step = 1; step <= steps; ++step) {
                QFont smaller = control;
                smaller.setPixelSize(control.pixelSize() - step);
                chosen = smaller;
                if (step == steps || fits(smaller)) break;
            }
        }
        label_->setWordWrap(multiLine);
        label_->setAlignment(horizontal | (multiLine ? Qt::AlignTop : Qt::AlignVCenter));
        if (label_->font() != chosen) label_->setFont(chosen);

        // A line still too wide shows that it is cut, with an ellipsis, rather than lose its ends to the
        // border: a figure cut at its leading digits would read as a smaller number. It keeps its start, and
        // a text without Arabic letters (a figure) reads left to right, its ellipsis after the digits kept.
        const QFontMetrics metrics(chosen);
        const bool laidOutInChosen = laidOut != nullptr && laidOut->Of(text, label_->font());
        cut_ = !multiLine && !text.contains(QLatin1Char('\n')) &&
               (laidOutInChosen ? laidOut->Width() : metrics.horizontalAdvance(text)) > width;
        QString shown = text;
        if (cut_) {
            shown = metrics.elidedText(text, Qt::ElideRight, width);
            if (!text.isRightToLeft()) shown = QChar(0x2066) + shown + QChar(0x2069);
        }
        if (label_->text() != shown) label_->setText(shown);
        label_->SetLaidOut(laidOutInChosen && !cut_ ? std::move(laidOut) : nullptr);
        ApplyCutToolTip();
    }

  private:
    // A cut caption's tooltip gives it whole, before the label's own tooltip (which may already end in it).
    void ApplyCutToolTip() {
        QString tip = Owner().Keyboard().ToolTip(Model());
        if (cut_ && !tip.contains(full_)) tip = tip.isEmpty() ? full_ : full_ + QLatin1Char('\n') + tip;
        if (label_->toolTip() != tip) label_->setToolTip(tip);
    }

    QPointer<LabelWidget> label_;
    // The caption as shown when it fits.
    QString full_;
    bool cut_ = false;
};

// ---------------------------------------------------------------------------------------------------------
// Text box: single-line as QLineEdit, multi-line as QPlainTextEdit. Typed characters go through the control's
// key hook and never straight into the widget; everything else the widget edits by itself (Delete, a paste
// from the menu, a drop, undo) reaches the control as the user's edit, whose new characters pass the hook
// as typed ones.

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

  private:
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
            if (result == key && key < 32 && key != kKeyBackspace && key != kKeyEnter) widgetHandles = true;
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
        Widget()->setFont(
            ToQFont(Model().GetFont(), multiLine_ ? FontRole::LongText : FontRole::Control, Zoom()));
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

// The entries of a list or a drop-down, for refilling its widget at once.
QStringList EntryTexts(const ListControl& list) {
    QStringList items;
    items.reserve(list.ListCount());
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(ToQString(list.List(i)));
    return items;
}

// ---------------------------------------------------------------------------------------------------------
// List box

class ListBoxBinder;

class ListWidget : public Bound<QListWidget> {
  public:
    ListWidget(ListBoxBinder& binder, QWidget* parent);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        ListFocused(*this);
    }

  private:
    ListBoxBinder& list_;
};

class ListBoxBinder : public ControlBinder {
  public:
    ListBoxBinder(WindowBinder& owner, ListBox& list) : ControlBinder(owner, list) {}

    // The user chose a row (a click, or a key that moved the current row).
    void UserChose(int row) {
        if (!Alive() || Applying()) return;
        if (row < 0 || !Accepts()) {
            ApplyScope scope(*this);
            ApplyListIndex();
            return;
        }
        Model().ClickItem(row);
    }

    int ModelIndex() const { return Alive() ? Model().ListIndex() : -1; }

  protected:
    ListBox& Model() const { return ModelAs<ListBox>(); }

    QWidget* CreateWidget(QWidget* parent) override {
        list_ = new ListWidget(*this, parent);
        QObject::connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, list_, [this](int value) {
            if (!Alive()) return;
            if (Applying()) {
                // The code's own refills, selections and scrolls move the bar too (a selected row is brought
                // into view, a top row beyond the bar's end stops at its end). The model keeps the row the
                // list shows, so that a later scroll from code back to its old row still moves the list,
                // and hears no scroll of the user's.
                Model().SetTopIndex(value);
                return;
            }
            // Not gated like a click: the list has moved either way, and which other lists follow it is the
            // window's to decide.
            Model().UserScrolled(value);
        });
        return list_;
    }

    void ApplyProperty(Property property) override {
        switch (property) {
            case Property::ItemAdded:
                list_->addItem(ToQString(Model().List(Model().ListCount() - 1)));
                Owner().Accessibility().ItemsChanged(*this, true);
                break;
            case Property::ItemsReset: {
                list_->clear();
                list_->addItems(EntryTexts(Model()));
                ApplyListIndex();
                Owner().Accessibility().ItemsChanged(*this, false);
                break;
            }
            case Property::ListIndex:
                ApplyListIndex();
                break;
            case Property::TopIndex:
                list_->verticalScrollBar()->setValue(Model().TopIndex());
                break;
            case Property::Style:
                // Whether the rows show their amounts as a column.
                list_->viewport()->update();
                ControlBinder::ApplyProperty(property);
                break;
            default:
                ControlBinder::ApplyProperty(property);
        }
    }

  private:
    void ApplyListIndex() { SelectListRow(*list_, Model().ListIndex()); }

    QPointer<QListWidget> list_;
};

// Rows as high as the face with a pixel to spare, and never lower than the old platform's 195 twips: the
// dots and tails below the line (ي, ق) reach to the face's descent, which a row of 195 twips cuts. The
// windows lay their lists out for rows of this height (kListRowTwips).
//
// A row is drawn as the style draws a row of plain text, with its text laid out once: the style lays it out
// three times (to place it, to elide it and to draw it), which made the lists the costliest part of the main
// window's first paint. The focused row and a text too wide for its row are left to the style.
class RowDelegate : public QStyledItemDelegate {
  public:
    RowDelegate(const ControlBinder& binder, QObject* parent)
        : QStyledItemDelegate(parent), binder_(binder) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const double zoom = binder_.Zoom();
        size.setHeight(std::max(static_cast<int>(std::lround(RowHeight(1) * zoom)), RowHeight(zoom)));
        return size;
    }

    // A row at a zoom: zoomed, the row of 100 % grown with the zoom, so that a list shows as many rows as
    // it was laid out for; the zoomed face's whole height may round a pixel higher.
    int RowHeight(double zoom) const {
        const QFont font =
            binder_.Alive() ? ToQFont(binder_.GetControl()->GetFont(), FontRole::Control, zoom) : QFont();
        return std::max(Pixels(195, zoom), FaceHeight(font) + 1);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& given,
               const QModelIndex& index) const override {
        QStyleOptionViewItem option = given;
        initStyleOption(&option, index);
        if (PaintAmountRow(painter, option, index)) return;
        if ((option.state & QStyle::State_HasFocus) || option.features != QStyleOptionViewItem::HasDisplay ||
            !option.icon.isNull()) {
            QStyledItemDelegate::paint(painter, given, index);
            return;
        }
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);

        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(option.direction);
        textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
        QTextLayout layout(option.text, option.font);
        layout.setTextOption(textOption);
        qreal height = 0;
        qreal widthUsed = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(textRect.width());
            line.setPosition(QPointF(0, height));
            height += line.height();
            widthUsed = std::max(widthUsed, line.naturalTextWidth());
        }
        layout.endLayout();
        if (widthUsed > textRect.width()) {
            QStyledItemDelegate::paint(painter, given, index);
            return;
        }

        painter->save();
        PaintRowBackground(painter, option, style);
        const QRect box =
            QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment & Qt::AlignVertical_Mask,
                                QSizeF(widthUsed, height).toSize(), textRect);
        layout.draw(painter, QPointF(textRect.x(), box.top()));
        painter->restore();
    }

  private:
    // The row's background as the style draws it (its selection too), clipped to the row, and the pen of its
    // text; the painter is saved by the caller.
    static void PaintRowBackground(QPainter* painter, const QStyleOptionViewItem& option, QStyle* style) {
        painter->setClipRect(option.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
        QPalette::ColorGroup group =
            (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) group = QPalette::Inactive;
        painter->setPen(option.palette.color(
            group, (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    }

    // A row of a label and an amount in a list that shows its amounts as a column: the label from the row's
    // start, the amount at its far end in a column as wide as the list's widest amount, its last digit at
    // the column's right edge. False for any other row, which is drawn as a whole.
    bool PaintAmountRow(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
        if (!binder_.Alive() || !static_cast<const ListBox&>(*binder_.GetControl()).AmountColumn())
            return false;
        const std::string text = ToUtf8(option.text);
        const std::optional<AmountRow> row = SplitAmountRow(text);
        if (!row) return false;
        const QFontMetrics metrics(option.font);
        int column = 0;
        for (int i = 0; i < index.model()->rowCount(); ++i) {
            const std::string other = ToUtf8(index.model()->index(i, 0).data().toString());
            if (const std::optional<AmountRow> split = SplitAmountRow(other))
                column = std::max(column, metrics.horizontalAdvance(ToQString(split->amount)));
        }
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
        const int gap = 2 * metrics.horizontalAdvance(QLatin1Char(' '));
        const bool rightToLeft = option.direction == Qt::RightToLeft;
        const QRect amountBox =
            rightToLeft ? QRect(textRect.left(), textRect.top(), column, textRect.height())
                        : QRect(textRect.right() - column + 1, textRect.top(), column, textRect.height());
        const QRect labelBox = rightToLeft ? textRect.adjusted(column + gap, 0, 0, 0)
                                           : textRect.adjusted(0, 0, -(column + gap), 0);

        painter->save();
        PaintRowBackground(painter, option, style);
        painter->setFont(option.font);
        painter->setLayoutDirection(option.direction);
        const Qt::Alignment start = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        painter->drawText(labelBox, Qt::AlignVCenter | Qt::AlignAbsolute | start,
                          metrics.elidedText(ToQString(row->label), Qt::ElideRight, labelBox.width()));
        painter->drawText(amountBox, Qt::AlignVCenter | Qt::AlignAbsolute | Qt::AlignRight,
                          ToQString(row->amount));
        painter->restore();
        return true;
    }

    const ControlBinder& binder_;
};

ListWidget::ListWidget(ListBoxBinder& binder, QWidget* parent)
    : Bound<QListWidget>(binder, parent), list_(binder) {
    setItemDelegate(new RowDelegate(binder, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewport()->setMouseTracking(true);
}

void ListWidget::mousePressEvent(QMouseEvent* event) {
    const int row = indexAt(event->pos()).row();
    if (event->button() != Qt::LeftButton || row < 0) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
    list_.UserChose(row);
}

void ListWidget::mouseMoveEvent(QMouseEvent* event) {
    // No selecting by dragging: a row is chosen by its click alone.
    event->accept();
    binder_.ForwardMouseMove();
}

void ListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && indexAt(event->pos()).isValid()) binder_.ForwardDblClick();
}

void ListWidget::keyPressEvent(QKeyEvent* event) {
    QListWidget::keyPressEvent(event);
    const int row = currentRow();
    if (row >= 0 && row != list_.ModelIndex()) list_.UserChose(row);
}

// ---------------------------------------------------------------------------------------------------------
// Drop-down

class ComboBoxBinder : public ControlBinder {
  public:
    ComboBoxBinder(WindowBinder& owner, ComboBox& combo) : ControlBinder(owner, combo) {}

  protected:
    ComboBox& Model() const { return ModelAs<ComboBox>(); }

    QWidget* CreateWidget(QWidget* parent) override {
        combo_ = new Bound<QComboBox>(*this, parent);
        combo_->setMaxVisibleItems(12);
        // activated is the user's choice only (a click in the list, a key, the wheel); never
        // currentIndexChanged.
        QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) { UserChose(index); });
        return combo_;
    }

    void ApplyProperty(Property property) override {
        switch (property) {
            case Property::ItemAdded:
                combo_->addItem(ToQString(Model().List(Model().ListCount() - 1)));
                ApplyListIndex();
                break;
            case Property::ItemsReset: {
                combo_->clear();
                combo_->addItems(EntryTexts(Model()));
                ApplyListIndex();
                break;
            }
            case Property::ListIndex:
                ApplyListIndex();
                break;
            case Property::Text:
                if (combo_->isEditable() && combo_->currentText() != ToQString(Model().Text())) {
                    combo_->setEditText(ToQString(Model().Text()));
                }
                break;
            case Property::Style: {
                const bool editable = Model().Style() == ComboStyle::DropDownCombo;
                if (combo_->isEditable() != editable) {
                    // Placed first: a drop-down never placed sizes itself to its contents on turning
                    // editable, and measuring a Latin sample there loads a fallback face no caption needs.
                    if (!combo_->testAttribute(Qt::WA_Resized)) ApplyGeometry();
                    combo_->setEditable(editable);
                    if (editable) {
                        combo_->lineEdit()->setMouseTracking(true);
                        QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, combo_,
                                         [this](const QString& text) { UserTyped(text); });
                    }
                }
                break;
            }
            default:
                ControlBinder::ApplyProperty(property);
        }
    }

  private:
    void UserChose(int index) {
        if (!Alive() || Applying()) return;
        if (!Accepts()) {
            ApplyScope scope(*this);
            ApplyListIndex();
            return;
        }
        Model().ClickItem(index);
    }

    void UserTyped(const QString& text) {
        if (!Alive() || Applying()) return;
        if (!Accepts()) {
            ApplyScope scope(*this);
            combo_->setEditText(ToQString(Model().Text()));
            return;
        }
        Model().SetText(ToUtf8(text));
    }

    void ApplyListIndex() {
        const int index = Model().ListIndex();
        if (combo_->currentIndex() != index) combo_->setCurrentIndex(index < combo_->count() ? index : -1);
        if (combo_->isEditable() && combo_->currentText() != ToQString(Model().Text())) {
            combo_->setEditText(ToQString(Model().Text()));
        }
    }

    QPointer<QComboBox> combo_;
};

// ---------------------------------------------------------------------------------------------------------
// Check box, option button and command button. The control owns the pressed state: the widget never changes
// it by itself, a click only asks the control.

template <class Base>
class ModelCheckedButton : public Bound<Base> {
  public:
    using Bound<Base>::Bound;

  protected:
    void nextCheckState() override {}
};

class ButtonBinder : public ControlBinder {
  public:
    ButtonBinder(WindowBinder& owner, Control& control) : ControlBinder(owner, control) {}

  protected:
    // Whether the control is drawn as a push button, and whether it holds a pressed state.
    virtual bool Graphical() const = 0;
    virtual bool Checkable() const = 0;
    virtual bool Checked() const { return false; }
    virtual const std::string& Caption() const = 0;
    // Drawn as the button Enter presses.
    virtual bool IsDefault() const { return false; }
    virtual QAbstractButton* MakePlain(QWidget* parent) = 0;

    QWidget* CreateWidget(QWidget* parent) override {
        graphical_ = Graphical();
        if (graphical_) {
            auto* push = Checkable() ? new ModelCheckedButton<QPushButton>(*this, parent)
                                     : new Bound<QPushButton>(*this, parent);
            push->setAutoDefault(false);
            push->setDefault(IsDefault());
            push->setCheckable(Checkable());
            button_ = push;
        } else {
            button_ = MakePlain(parent);
        }
        button_->setAutoExclusive(false);
        QObject::connect(button_, &QAbstractButton::clicked, button_, [this] { UserClicked(); });
        return button_;
    }

    void ApplyProperty(Property property) override {
        switch (property) {
            case Property::Text:
                button_->setText(ToQString(Caption()));
                ApplyFont();
                break;
            case Property::Value:
                if (Checkable()) button_->setChecked(Checked());
                break;
            case Property::Style:
                if (Graphical() != graphical_) {
                    Rebuild();
                    return;
                }
                if (auto* push = qobject_cast<QPushButton*>(button_.data())) push->setDefault(IsDefault());
                break;
            case Property::Geometry:
                ControlBinder::ApplyProperty(property);
                ApplyFont();
                break;
            default:
                ControlBinder::ApplyProperty(property);
        }
    }

    void ApplyFont() override { RequestFit(); }

    // A caption wider than its button steps down a pixel or two rather than lose its ends.
    void Fit() override {
        const double zoom = Zoom();
        const QFont control = ToQFont(ModelAs().GetFont(), FontRole::Control, zoom);
        // The style's frame and margins inside a push button, or the box beside a check box's caption.
        const int room = button_->width() - ZoomedPixels(graphical_ ? 8 : 22, zoom);
        QFont chosen = control;
        for (int step = 1; step <= 2 && QFontMetrics(chosen).horizontalAdvance(button_->text()) > room;
             ++step) {
            chosen.setPixelSize(control.pixelSize() - step);
        }
        if (button_->font() != chosen) button_->setFont(chosen);
    }

  private:
    void UserClicked() {
        if (!Alive() || Applying()) return;
        if (!Accepts()) {
            ApplyScope scope(*this);
            if (Checkable()) button_->setChecked(Checked());
            return;
        }
        ModelAs().Click();
    }

    QPointer<QAbstractButton> button_;
    bool graphical_ = false;
};

class CheckBoxBinder : public ButtonBinder {
  public:
    CheckBoxBinder(WindowBinder& owner, CheckBox& box) : ButtonBinder(owner, box) {}

  protected:
    CheckBox& Model() const { return ModelAs<CheckBox>(); }
    bool Graphical() const override { return Model().Graphical(); }
    bool Checkable() const override { return true; }
    bool Checked() const override { return Model().Value() != 0; }
    const std::string& Caption() const override { return Model().Caption(); }
    QAbstractButton* MakePlain(QWidget* parent) override {
        return new ModelCheckedButton<QCheckBox>(*this, parent);
    }
};

class OptionBinder : public ButtonBinder {
  public:
    OptionBinder(WindowBinder& owner, OptionButton& option) : ButtonBinder(owner, option) {}

  protected:
    OptionButton& Model() const { return ModelAs<OptionButton>(); }
    bool Graphical() const override { return Model().Graphical(); }
    bool Checkable() const override { return true; }
    bool Checked() const override { return Model().Value(); }
    const std::string& Caption() const override { return Model().Caption(); }
    QAbstractButton* MakePlain(QWidget* parent) override {
        return new ModelCheckedButton<QRadioButton>(*this, parent);
    }
};

class CommandBinder : public ButtonBinder {
  public:
    CommandBinder(WindowBinder& owner, CommandButton& button) : ButtonBinder(owner, button) {}

  protected:
    CommandButton& Model() const { return ModelAs<CommandButton>(); }
    bool Graphical() const override { return true; }
    bool Checkable() const override { return false; }
    const std::string& Caption() const override { return Model().Caption(); }
    bool IsDefault() const override { return Model().Default(); }
    QAbstractButton* MakePlain(QWidget* parent) override { return new Bound<QPushButton>(*this, parent); }
};

// ---------------------------------------------------------------------------------------------------------
// Frame: an etched border with the caption set into its top edge at the right; without a border neither is
// drawn, as on the old platform.

class FrameWidget : public Clickable<QWidget> {
  public:
    FrameWidget(ControlBinder& binder, QWidget* parent) : Clickable<QWidget>(binder, parent) {
        setAutoFillBackground(true);
    }

    void SetCaption(const QString& caption) {
        caption_ = caption;
        update();
    }
    void SetBorder(bool border) {
        border_ = border;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!border_) return;
        QPainter painter(this);
        const double zoom = binder_.Zoom();
        const QFontMetrics metrics(font());
        const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
        PaintEtchedFrame(painter, QRectF(0, top, width(), height() - top), QColor(128, 128, 128), Qt::white,
                         zoom);
        if (caption_.isEmpty()) return;
        const int textWidth = metrics.horizontalAdvance(caption_);
        const int pad = ZoomedPixels(4, zoom);
        const QRect captionBox(std::max(0, width() - ZoomedPixels(8, zoom) - textWidth - pad), 0,
                               textWidth + pad, metrics.height());
        painter.fillRect(captionBox, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(captionBox, Qt::AlignCenter, caption_);
    }

  private:
    QString caption_;
    bool border_ = true;
};

class FrameBinder : public ControlBinder {
  public:
    FrameBinder(WindowBinder& owner, Frame& frame) : ControlBinder(owner, frame) {}

  protected:
    Frame& Model() const { return ModelAs<Frame>(); }

    QWidget* CreateWidget(QWidget* parent) override {
        frame_ = new FrameWidget(*this, parent);
        return frame_;
    }

    void ApplyProperty(Property property) override {
        switch (property) {
            case Property::Text:
                frame_->SetCaption(ToQString(Model().Caption()));
                Owner().Accessibility().TextChanged(*this);
                break;
            case Property::Style:
                frame_->SetBorder(Model().Border() == BorderStyle::FixedSingle);
                break;
            default:
                ControlBinder::ApplyProperty(property);
        }
    }

  private:
    QPointer<FrameWidget> frame_;
};

// ---------------------------------------------------------------------------------------------------------
// Picture: the named picture of the resources at its own size from the top left corner. A picture box that
// holds other controls, or shows no image, paints its background; an image alone lets the window show
// through.

// A picture drawn at a scale (see picture_files.hpp), read once for the life of the program; a null image
// when the resources have no such picture.
QImage PictureImage(const QString& name, int scale) {
    static QHash<QString, QImage> cache;
    const QString file = PictureFileName(name, scale);
    const auto found = cache.constFind(file);
    if (found != cache.constEnd()) return found.value();
    const QImage image = ReadPictureResource(QStringLiteral(":/icons/") + file);
    cache.insert(file, image);
    return image;
}

class PictureWidget : public Clickable<QWidget> {
  public:
    PictureWidget(ControlBinder& binder, QWidget* parent) : Clickable<QWidget>(binder, parent) {}

    void SetImage(const QString& name) {
        name_ = !name.isEmpty() && !PictureImage(name, kPictureScales.front()).isNull() ? name : QString();
        Refresh();
    }
    void SetBorder(bool border) {
        border_ = border;
        update();
    }
    void SetContainer() {
        container_ = true;
        Refresh();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double zoom = binder_.Zoom();
        if (!name_.isEmpty()) {
            // Drawn for the screen's ratio times the zoom: at a zoom level on a screen of ratio 1 or 2 each
            // pixel of the drawing is one of the screen's.
            const double shown = devicePixelRatioF() * zoom;
            const int scale = PictureScaleFor(shown);
            const QImage image = PictureImage(name_, scale);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, std::abs(shown * 100 - scale) > 1);
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) * (zoom * 100 / scale)), image);
        }
        if (border_) PaintOutline(painter, QRectF(rect()), QColor(128, 128, 128), zoom);
    }

  private:
    void Refresh() {
        setAutoFillBackground(container_ || name_.isEmpty());
        update();
    }

    QString name_;
    bool border_ = false;
    bool container_ = false;
};

class PictureBinder : public ControlBinder {
  public:
    PictureBinder(WindowBinder& owner, Picture& picture) : ControlBinder(owner, picture) {}

    void ChildBound() override {
        if (picture_ != nullptr) picture_->SetContainer();
    }

  protected:
    Picture& Model() const { return ModelAs<Picture>(); }

    QWidget* CreateWidget(QWidget* parent) override {
        picture_ = new PictureWidget(*this, parent);
        return picture_;
    }

    void ApplyProperty(Property property) override {
        switch (property) {
            case Property::Picture:
                picture_->SetImage(ToQString(Model().Image()));
                break;
            case Property::Style:
                picture_->SetBorder(Model().Border() == BorderStyle::FixedSingle);
                break;
            default:
                ControlBinder::ApplyProperty(property);
        }
    }

  private:
    QPointer<PictureWidget> picture_;
};

// ---------------------------------------------------------------------------------------------------------
// Shape and line: drawn over what lies beneath, never taking the mouse.

Qt::PenStyle ToPenStyle(LineStyle style) {
    switch (style) {
        case LineStyle::Dash:
            return Qt::DashLine;
        case LineStyle::Dot:
            return Qt::DotLine;
        case LineStyle::DashDot:
            return Qt::DashDotLine;
        case LineStyle::DashDotDot:
            return Qt::DashDotDotLine;
        case LineStyle::Solid:
            break;
    }
    return Qt::SolidLine;
}

// What a shape looks like, copied from its control so that painting never reaches back into the model.
struct ShapeLook {
    ShapeForm form = ShapeForm::Rectangle;
    Rgb borderColor;
    int borderWidth = 1;
    LineStyle borderStyle = LineStyle::Solid;
    Rgb fillColor;
    FillStyle fill = FillStyle::Transparent;
    int drawMode = kDrawModeCopyPen;
    double zoom = 1;
};

class ShapeWidget : public QWidget {
  public:
    explicit ShapeWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void SetLook(const ShapeLook& look) {
        look_ = look;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        const int border = ZoomedPixels(std::max(0, look_.borderWidth), look_.zoom);
        QRectF area = QRectF(rect());
        if (look_.form == ShapeForm::Square || look_.form == ShapeForm::Circle) {
            const double side = std::min(area.width(), area.height());
            area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
        }
        const double inset = border / 2.0;
        const QRectF outline = area.adjusted(inset, inset, -inset, -inset);
        QPainterPath path;
        if (look_.form == ShapeForm::Oval || look_.form == ShapeForm::Circle) {
            path.addEllipse(outline);
        } else if (look_.form == ShapeForm::RoundedRectangle) {
            const double radius = std::min(outline.width(), outline.height()) / 6;
            path.addRoundedRect(outline, radius, radius);
        } else {
            path.addRect(outline);
        }
        if (look_.fill == FillStyle::Solid) {
            if (look_.drawMode == kDrawModeMergeNotPen) {
                // The old platform's mode 3: what lies beneath, masked by the inverse of the fill colour.
                painter.setCompositionMode(QPainter::RasterOp_NotSourceAndDestination);
            }
            painter.fillPath(path, ToQColor(look_.fillColor));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        if (border > 0) {
            QPen pen(ToQColor(look_.borderColor), border, ToPenStyle(look_.borderStyle));
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
        }
    }

  private:
    ShapeLook look_;
};

class ShapeBinder : public ControlBinder {
  public:
    ShapeBinder(WindowBinder& owner, Shape& shape) : ControlBinder(owner, shape) {}

  protected:
    QWidget* CreateWidget(QWidget* parent) override {
        shape_ = new ShapeWidget(parent);
        return shape_;
    }

    void ApplyProperty(Property property) override {
        if (property != Property::Shape) {
            ControlBinder::ApplyProperty(property);
            return;
        }
        const auto& shape = ModelAs<const Shape>();
        shape_->SetLook(ShapeLook{shape.Form(), shape.BorderColor(), shape.BorderWidth(), shape.BorderStyle(),
                                  shape.FillColor(), shape.Fill(), shape.DrawMode(), Zoom()});
    }

  private:
    QPointer<ShapeWidget> shape_;
};

class LineWidget : public QWidget {
  public:
    explicit LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    void Set(QPointF from, QPointF to, QPen pen) {
        from_ = from;
        to_ = to;
        pen_ = pen;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(pen_);
        painter.drawLine(from_, to_);
    }

  private:
    QPointF from_;
    QPointF to_;
    QPen pen_;
};

class LineBinder : public ControlBinder {
  public:
    LineBinder(WindowBinder& owner, Line& line) : ControlBinder(owner, line) {}

  protected:
    Line& Model() const { return ModelAs<Line>(); }

    QWidget* CreateWidget(QWidget* parent) override {
        line_ = new LineWidget(parent);
        return line_;
    }

    void ApplyProperty(Property property) override {
        if (property == Property::Shape || property == Property::Geometry ||
            property == Property::ForeColor) {
            ApplyGeometry();
            return;
        }
        ControlBinder::ApplyProperty(property);
    }

    void ApplyGeometry() override {
        const Line& line = Model();
        const QRect area = Area();
        line_->setGeometry(area);
        const double zoom = Zoom();
        const QPointF from(Pixels(line.X1(), zoom) - area.left(), Pixels(line.Y1(), zoom) - area.top());
        const QPointF to(Pixels(line.X2(), zoom) - area.left(), Pixels(line.Y2(), zoom) - area.top());
        line_->Set(from, to, QPen(ToQColor(line.BorderColor()), PenWidth(), ToPenStyle(line.BorderStyle())));
    }

  public:
    // The bounding box of the end points and the pen's width around it.
    QRect Area() const override {
        const Line& line = Model();
        const int width = PenWidth();
        const double zoom = Zoom();
        const int left = Pixels(std::min(line.X1(), line.X2()), zoom) - width;
        const int top = Pixels(std::min(line.Y1(), line.Y2()), zoom) - width;
        const int right = Pixels(std::max(line.X1(), line.X2()), zoom) + width + 1;
        const int bottom = Pixels(std::max(line.Y1(), line.Y2()), zoom) + width + 1;
        return QRect(left, top, right - left, bottom - top);
    }

  private:
    int PenWidth() const { return ZoomedPixels(std::max(1, Model().BorderWidth()), Zoom()); }

    QPointer<LineWidget> line_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Timer: the interval stays the control's; Qt drives it no faster than once a frame, as the old platform's
// practical rate was, so a slide is seen and smooth. A tick that falls while a handler or a modal box runs
// waits until it returns.

class TimerBinder : public ControlBinder {
  public:
    static constexpr int kFastestIntervalMs = 16;

    TimerBinder(WindowBinder& owner, Timer& timer) : ControlBinder(owner, timer) {
        owner.AddTimer(this);
        QObject::connect(&qtTimer_, &QTimer::timeout, &qtTimer_, [this] { Fire(); });
    }
    ~TimerBinder() override { Owner().RemoveTimer(this); }

    void RunDeferred() {
        if (!pending_) return;
        pending_ = false;
        if (Alive()) ModelAs<Timer>().Tick();
    }

  protected:
    QWidget* CreateWidget(QWidget*) override { return nullptr; }

    void ApplyProperty(Property property) override {
        if (property != Property::Enabled && property != Property::Interval) return;
        const Timer& timer = ModelAs<Timer>();
        const bool running = timer.Enabled() && timer.Interval() > 0;
        if (!running) {
            qtTimer_.stop();
            pending_ = false;
            return;
        }
        const int interval = std::max(kFastestIntervalMs, timer.Interval());
        if (!qtTimer_.isActive() || qtTimer_.interval() != interval) qtTimer_.start(interval);
    }

  private:
    void Fire() {
        if (!Alive()) {
            qtTimer_.stop();
            return;
        }
        QtBinding& binding = Owner().Binding();
        if (!binding.AcceptsTick()) {
            pending_ = true;
            binding.DeferTick();
            return;
        }
        pending_ = false;
        ModelAs<Timer>().Tick();
    }

    QTimer qtTimer_;
    bool pending_ = false;
};

void WindowBinder::RunDeferredTicks() {
    // A copy: a tick may destroy windows and timers (their binders stay until the sweep).
    const std::vector<TimerBinder*> timers = timers_;
    for (TimerBinder* timer : timers) {
        if (!Binding().AcceptsTick()) return;
        timer->RunDeferred();
    }
}

std::unique_ptr<ControlBinder> MakeControlBinder(WindowBinder& owner, Control& control) {
    switch (control.Kind()) {
        case ControlKind::Label:
            return std::make_unique<LabelBinder>(owner, static_cast<Label&>(control));
        case ControlKind::TextBox:
            return std::make_unique<TextBoxBinder>(owner, static_cast<TextBox&>(control));
        case ControlKind::ListBox:
            return std::make_unique<ListBoxBinder>(owner, static_cast<ListBox&>(control));
        case ControlKind::ComboBox:
            return std::make_unique<ComboBoxBinder>(owner, static_cast<ComboBox&>(control));
        case ControlKind::CheckBox:
            return std::make_unique<CheckBoxBinder>(owner, static_cast<CheckBox&>(control));
        case ControlKind::OptionButton:
            return std::make_unique<OptionBinder>(owner, static_cast<OptionButton&>(control));
        case ControlKind::CommandButton:
            return std::make_unique<CommandBinder>(owner, static_cast<CommandButton&>(control));
        case ControlKind::Frame:
            return std::make_unique<FrameBinder>(owner, static_cast<Frame&>(control));
        case ControlKind::Picture:
            return std::make_unique<PictureBinder>(owner, static_cast<Picture&>(control));
        case ControlKind::Shape:
            return std::make_unique<ShapeBinder>(owner, static_cast<Shape&>(control));
        case ControlKind::Line:
            return std::make_unique<LineBinder>(owner, static_cast<Line&>(control));
        case ControlKind::Timer:
            break;
    }
    return std::make_unique<TimerBinder>(owner, static_cast<Timer&>(control));
}

}  // namespace zanbarud
