// What every kind of control binder shares: watching the control, making its widget when it comes into
// view, and copying into it what every kind shows (place, visibility, colours, face, tooltip, cursor).

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <tuple>

#include "qt/qt_accessibility.hpp"
#include "qt/qt_binders.hpp"
#include "qt/qt_binding.hpp"
#include "qt/qt_fonts.hpp"
#include "qt/qt_keyboard.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {

ControlBinder::ControlBinder(WindowBinder& owner, Control& control) : control_(&control), owner_(&owner) {}

ControlBinder::~ControlBinder() {
    if (Alive()) control_->SetObserver(nullptr);
    if (widget_ != nullptr) owner_->Accessibility().Dropped(*widget_);
    delete widget_.data();
}

void ControlBinder::Observe() {
    // Before the widget exists the changes have nowhere to go (Create copies the state as it is then), but a
    // move or being shown may bring the control into view.
    control_->SetObserver(
        [this](Control&, Property property) {
            if (created_) {
                Apply(property);
            } else if (property == Property::Geometry || property == Property::Visible) {
                owner_->WaitingMoved(*this);
            }
        },
        [this] { ControlGone(); });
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
        owner_->Accessibility().Made(*this);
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

void ControlBinder::WindowShowing() {
    // Fitted in a window not yet shown, a caption changes nothing on the screen: in a shown one each face,
    // text, alignment and margin set asks for the widget to be painted again and its container laid out.
    if (!fitPending_ || applyingAll_ || !Alive() || widget_ == nullptr ||
        !widget_->isVisibleTo(widget_->window()))
        return;
    fitPending_ = false;
    Fit();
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
            if (container_ && !applyingAll_) owner_->BackgroundChanged();
            break;
        case Property::Font:
            ApplyFont();
            break;
        case Property::ToolTip: {
            // Each new tooltip is an event to the widget, also one that was the same.
            const QString tip = ShownToolTip();
            if (widget_->toolTip() != tip) widget_->setToolTip(tip);
            owner_->Accessibility().TextChanged(*this);
            break;
        }
        case Property::Cursor:
            if (control_->MouseCursor() == Cursor::Hand) {
                widget_->setCursor(Qt::PointingHandCursor);
            } else if (widget_->testAttribute(Qt::WA_SetCursor)) {
                widget_->unsetCursor();
            }
            break;
        default:
            break;
    }
}

void ControlBinder::ApplyGeometry() { widget_->setGeometry(Area()); }

namespace {

// The palette of a widget whose palette was `base`, in a control's colours.
QPalette ControlPalette(const QPalette& base, const QColor& fore, const QColor& back) {
    QPalette palette = base;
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
    return palette;
}

}  // namespace

void ControlBinder::ApplyColours() {
    // The windows use a handful of colour pairs over one palette of the style's: each palette is made once
    // and shared (making one for each control was a tenth of the widgets' making at start-up).
    struct Key {
        qint64 base;
        QRgb fore;
        QRgb back;
        bool operator<(const Key& other) const {
            return std::tie(base, fore, back) < std::tie(other.base, other.fore, other.back);
        }
    };
    static std::map<Key, QPalette> made;
    // Over the style's palette for the widget's class rather than the palette the widget has from its
    // container: nothing but these colours is set on a container, and they are all set again here.
    const QPalette base = QApplication::palette(widget_);
    const QColor fore = ToQColor(control_->ForeColor());
    const QColor back = ToQColor(control_->BackColor());
    const Key key{base.cacheKey(), fore.rgba(), back.rgba()};
    auto found = made.find(key);
    if (found == made.end()) found = made.emplace(key, ControlPalette(base, fore, back)).first;
    widget_->setPalette(found->second);
}

void ControlBinder::ApplyBackColour() {
    // The windows' frames and picture boxes mostly have the background of what they stand on. A palette of
    // their own, a copy of the whole palette, would make every control under them work its own palette out
    // from that copy as it is made.
    const QColor back = ToQColor(control_->BackColor());
    const QPalette& beneath = widget_->palette();
    backBeneath_ = !widget_->testAttribute(Qt::WA_SetPalette);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        backBeneath_ = backBeneath_ && beneath.color(group, QPalette::Window) == back;
    if (!backBeneath_) ControlBinder::ApplyColours();
}

void ControlBinder::BackgroundBeneathChanged() {
    if (backBeneath_ && Alive() && widget_ != nullptr) ApplyColours();
}

QColor ControlBinder::ForeColour() const { return ToQColor(control_->ForeColor()); }

void ControlBinder::ApplyFont() {
    const QFont font = ToQFont(control_->GetFont(), FontRole::Control, Zoom());
    if (widget_->font() != font) widget_->setFont(font);
}

QString ControlBinder::ShownToolTip() const { return owner_->Keyboard().ToolTip(*control_); }

void ControlBinder::Rebuild() {
    QWidget* old = widget_;
    QWidget* parent = old != nullptr ? old->parentWidget() : nullptr;
    if (old != nullptr) {
        owner_->Accessibility().Dropped(*old);
        old->hide();
        // Later: the old widget may be the one whose event is being handled.
        old->deleteLater();
    }
    MakeWidget(parent);
    ApplyAll();
    owner_->Restack(parent);
    owner_->ControlAttached(*this);
}

}  // namespace zanbarud
