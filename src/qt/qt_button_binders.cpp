// Check box, option button and command button. The control owns the pressed state: the widget never changes
// it by itself, a click only asks the control.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <memory>
#include <string>

#include "qt/qt_bound_widgets.hpp"
#include "qt/qt_control_binder_kinds.hpp"
#include "qt/qt_fonts.hpp"
#include "qt/qt_one_line_caption.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

template <class Base>
class ModelCheckedButton : public Bound<Base> {
  public:
    using Bound<Base>::Bound;

  protected:
    void nextCheckState() override {}
};

// A push button draws its caption as the fit laid it out, where the style's label would draw it (its
// contents, centred, in the button text's colour): the style shaped each caption again at every paint, the
// eleven buttons of the main window at its first. A checkable push button's state is the control's, as with
// ModelCheckedButton; for the others nextCheckState does nothing anyway.
class PushButton : public ModelCheckedButton<QPushButton> {
  public:
    using ModelCheckedButton<QPushButton>::ModelCheckedButton;

    // The caption as the fit laid it out, drawn while it is still the button's text and face.
    void SetLaidOut(std::unique_ptr<OneLineCaption> caption) { laidOut_ = std::move(caption); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QStyleOptionButton option;
        initStyleOption(&option);
        if (!PaintsLaidOut(option)) {
            QPushButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        // drawText lays the caption out in the painter's direction, or in the text's own when it has none
        // (a button drawn on its own into an image).
        Qt::LayoutDirection direction = painter.layoutDirection();
        if (direction == Qt::LayoutDirectionAuto)
            direction = option.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        if (direction != laidOut_->Direction()) {
            painter.drawControl(QStyle::CE_PushButton, option);
            return;
        }
        // What the style's push button draws, with the label drawn from the layout.
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.setPen(QPen(option.palette.brush(QPalette::ButtonText), painter.pen().widthF()));
        laidOut_->Draw(painter, contents, Qt::AlignHCenter | Qt::AlignVCenter);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

  private:
    // A style may dither a disabled caption; it draws an ampersand's letter underlined, and an icon or a
    // menu's arrow beside the caption. Qt 6 draws a disabled caption in the palette's disabled colour alone,
    // whatever the style's etching hint says (Fusion's says etch: the teachers' button, disabled at start,
    // was shaped again by the style for that).
    bool PaintsLaidOut(const QStyleOptionButton& option) const {
        const bool dithered =
            !(option.state & QStyle::State_Enabled) && style()->styleHint(QStyle::SH_DitherDisabledText) != 0;
        return laidOut_ != nullptr && !dithered && option.icon.isNull() &&
               !(option.features & QStyleOptionButton::HasMenu) && !option.text.contains(QLatin1Char('&')) &&
               laidOut_->Of(option.text, font());
    }

    std::unique_ptr<OneLineCaption> laidOut_;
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
            push_ = new PushButton(*this, parent);
            push_->setAutoDefault(false);
            push_->setDefault(IsDefault());
            push_->setCheckable(Checkable());
            button_ = push_;
        } else {
            push_ = nullptr;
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
                if (push_ != nullptr) push_->setDefault(IsDefault());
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
        const QString text = button_->text();
        // A push button's paint draws the layout its face was measured with.
        std::unique_ptr<OneLineCaption> laidOut;
        const auto width = [&](const QFont& font) {
            if (push_ == nullptr) return QFontMetrics(font).horizontalAdvance(text);
            laidOut = OneLineCaption::Lay(text, font, *push_, push_->layoutDirection());
            return laidOut != nullptr ? laidOut->Width() : QFontMetrics(font).horizontalAdvance(text);
        };
        QFont chosen = control;
        for (int step = 1; step <= 2 && width(chosen) > room; ++step) {
            chosen.setPixelSize(control.pixelSize() - step);
        }
        if (button_->font() != chosen) button_->setFont(chosen);
        if (push_ != nullptr) push_->SetLaidOut(std::move(laidOut));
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
    // The same widget when it is a push button.
    QPointer<PushButton> push_;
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
    QAbstractButton* MakePlain(QWidget* parent) override { return new PushButton(*this, parent); }
};

}  // namespace

std::unique_ptr<ControlBinder> MakeCheckBoxBinder(WindowBinder& owner, CheckBox& box) {
    return std::make_unique<CheckBoxBinder>(owner, box);
}

std::unique_ptr<ControlBinder> MakeOptionBinder(WindowBinder& owner, OptionButton& option) {
    return std::make_unique<OptionBinder>(owner, option);
}

std::unique_ptr<ControlBinder> MakeCommandBinder(WindowBinder& owner, CommandButton& button) {
    return std::make_unique<CommandBinder>(owner, button);
}

}  // namespace zanbarud
