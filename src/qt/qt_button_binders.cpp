// Check box, option button and command button. The control owns the pressed state: the widget never changes
// it by itself, a click only asks the control.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "qt/qt_bound_widgets.hpp"
#include "qt/qt_control_binder_kinds.hpp"
#include "qt/qt_fonts.hpp"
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
