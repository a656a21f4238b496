#include "platform/controls.hpp"

#include <algorithm>

#include "platform/application.hpp"

namespace zanbarud {

// Label

Label::Label(Window& window, std::string name, Control* container)
    : Control(window, std::move(name), ControlKind::Label, container) {}

void Label::SetCaption(std::string_view caption) {
    if (Assign(caption_, caption, Property::Text)) Raise(OnChange);
}

void Label::SetAlignment(Alignment alignment) { Assign(alignment_, alignment, Property::Style); }
void Label::SetBorder(zanbarud::BorderStyle border) { Assign(border_, border, Property::Style); }
void Label::SetBackStyle(zanbarud::BackStyle style) { Assign(backStyle_, style, Property::Style); }
void Label::SetAutoSize(bool autoSize) { Assign(autoSize_, autoSize, Property::Style); }
void Label::SetWordWrap(bool wordWrap) { Assign(wordWrap_, wordWrap, Property::Style); }

// CheckBox

CheckBox::CheckBox(Window& window, std::string name, Control* container)
    : Control(window, std::move(name), ControlKind::CheckBox, container) {}

void CheckBox::SetCaption(std::string_view caption) { Assign(caption_, caption, Property::Text); }

void CheckBox::SetValue(int value) {
    value = value != 0 ? 1 : 0;
    if (Assign(value_, value, Property::Value)) Raise(OnClick);
}

void CheckBox::Click() {
    value_ = 1 - value_;
    Notify(Property::Value);
    Raise(OnClick);
}

void CheckBox::SetGraphical(bool graphical) { Assign(graphical_, graphical, Property::Style); }

// OptionGroup

OptionGroup::~OptionGroup() {
    for (OptionButton* button : buttons_) button->group_ = nullptr;
}

int OptionGroup::Pressed() const {
    for (const OptionButton* button : buttons_) {
        if (button->Value()) return button->Index();
    }
    return -1;
}

OptionButton* OptionGroup::Button(int index) const {
    for (OptionButton* button : buttons_) {
        if (button->Index() == index) return button;
    }
    return nullptr;
}

void OptionGroup::Add(OptionButton* button) { buttons_.push_back(button); }

void OptionGroup::Remove(OptionButton* button) { std::erase(buttons_, button); }

void OptionGroup::Unpress(const OptionButton* except) {
    for (OptionButton* button : buttons_) {
        if (button != except) button->SetValue(false);
    }
}

// OptionButton

OptionButton::OptionButton(Window& window, std::string name, OptionGroup* group, int index,
                           Control* container)
    : Control(window, std::move(name), ControlKind::OptionButton, container), group_(group), index_(index) {
    if (group_) group_->Add(this);
}

OptionButton::~OptionButton() {
    if (group_) group_->Remove(this);
}

void OptionButton::SetCaption(std::string_view caption) { Assign(caption_, caption, Property::Text); }

void OptionButton::Press() {
    if (group_) group_->Unpress(this);
    Assign(value_, true, Property::Value);
}

void OptionButton::RaiseClick() {
    Raise(OnClick);
    if (group_ && group_->OnClick) {
        HandlerScope scope(App());
        group_->OnClick(index_);
    }
}

void OptionButton::SetValue(bool pressed) {
    if (!pressed) {
        Assign(value_, false, Property::Value);
        return;
    }
    const bool was = value_;
    Press();
    if (!was) RaiseClick();
}

void OptionButton::Click() {
    Press();
    RaiseClick();
}

void OptionButton::SetGraphical(bool graphical) { Assign(graphical_, graphical, Property::Style); }

// CommandButton, Frame, Picture

CommandButton::CommandButton(Window& window, std::string name, Control* container)
    : Control(window, std::move(name), ControlKind::CommandButton, container) {}

void CommandButton::SetCaption(std::string_view caption) { Assign(caption_, caption, Property::Text); }
void CommandButton::SetDefault(bool isDefault) { Assign(default_, isDefault, Property::Style); }

Frame::Frame(Window& window, std::string name, Control* container)
    : Control(window, std::move(name), ControlKind::Frame, container) {}

void Frame::SetCaption(std::string_view caption) { Assign(caption_, caption, Property::Text); }
void Frame::SetBorder(zanbarud::BorderStyle border) { Assign(border_, border, Property::Style); }

Picture::Picture(Window& window, std::string name, Control* container)
    : Control(window, std::move(name), ControlKind::Picture, container) {}

void Picture::SetImage(std::string_view resourceName) { Assign(image_, resourceName, Property::Picture); }
void Picture::SetBorder(zanbarud::BorderStyle border) { Assign(border_, border, Property::Style); }

// Shape, Line

Shape::Shape(Window& window, std::string name, Control* container)
    : Control(window, std::move(name), ControlKind::Shape, container) {}

void Shape::SetForm(ShapeForm form) { Assign(form_, form, Property::Shape); }
void Shape::SetBorderColor(Rgb colour) { Assign(borderColor_, colour, Property::Shape); }
void Shape::SetBorderWidth(int width) { Assign(borderWidth_, width, Property::Shape); }
void Shape::SetBorderStyle(LineStyle style) { Assign(borderStyle_, style, Property::Shape); }
void Shape::SetFillColor(Rgb colour) { Assign(fillColor_, colour, Property::Shape); }
void Shape::SetFill(zanbarud::FillStyle fill) { Assign(fill_, fill, Property::Shape); }
void Shape::SetDrawMode(int mode) { Assign(drawMode_, mode, Property::Shape); }

Line::Line(Window& window, std::string name, Control* container)
    : Control(window, std::move(name), ControlKind::Line, container) {}

void Line::SetPoints(double x1, double y1, double x2, double y2) {
    if (x1_ != x1 || y1_ != y1 || x2_ != x2 || y2_ != y2) {
        x1_ = x1;
        y1_ = y1;
        x2_ = x2;
        y2_ = y2;
        Notify(Property::Geometry);
    }
    Move(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) - std::min(x1, x2),
         std::max(y1, y2) - std::min(y1, y2));
}

void Line::SetBorderColor(Rgb colour) { Assign(borderColor_, colour, Property::Shape); }
void Line::SetBorderWidth(int width) { Assign(borderWidth_, width, Property::Shape); }
void Line::SetBorderStyle(LineStyle style) { Assign(borderStyle_, style, Property::Shape); }

// Timer

Timer::Timer(Window& window, std::string name, int intervalMs, bool enabled)
    : Control(window, std::move(name), ControlKind::Timer, nullptr), interval_(intervalMs) {
    SetEnabled(enabled);
    SetVisible(false);
}

void Timer::SetInterval(int milliseconds) { Assign(interval_, milliseconds, Property::Interval); }

bool Timer::Tick() {
    if (!Enabled() || interval_ <= 0) return false;
    Raise(OnTimer);
    return true;
}

}  // namespace zanbarud
