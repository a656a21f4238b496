#include "platform/control.hpp"

#include "platform/application.hpp"
#include "platform/window.hpp"

namespace zanbarud {

std::string IndexedName(std::string_view base, int index) {
    std::string name(base);
    name += '(';
    name += std::to_string(index);
    name += ')';
    return name;
}

Control::Control(Window& window, std::string name, ControlKind kind, Control* container)
    : window_(&window), container_(container), name_(std::move(name)), kind_(kind) {
    zOrder_ = window.NextFrontZ();
    window.Register(this);
}

Control::~Control() { window_->Unregister(this); }

Application& Control::App() const { return window_->App(); }

void Control::Raise(const Handler& handler) {
    if (!handler) return;
    HandlerScope scope(App());
    handler();
}

void Control::SetLeft(double left) {
    if (left_ == left) return;
    left_ = left;
    Notify(Property::Geometry);
}

void Control::SetTop(double top) {
    if (top_ == top) return;
    top_ = top;
    Notify(Property::Geometry);
}

void Control::SetWidth(double width) {
    if (width_ == width) return;
    width_ = width;
    Notify(Property::Geometry);
}

void Control::SetHeight(double height) {
    if (height_ == height) return;
    height_ = height;
    Notify(Property::Geometry);
}

void Control::Move(double left, double top, double width, double height) {
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Notify(Property::Geometry);
}

void Control::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Notify(Property::Visible);
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Notify(Property::Enabled);
}

void Control::BringToFront() {
    zOrder_ = window_->NextFrontZ();
    Notify(Property::ZOrder);
}

void Control::SendToBack() {
    zOrder_ = window_->NextBackZ();
    Notify(Property::ZOrder);
}

void Control::SetForeColor(Rgb colour) {
    if (foreColor_ == colour) return;
    foreColor_ = colour;
    Notify(Property::ForeColor);
}

void Control::SetBackColor(Rgb colour) {
    if (backColor_ == colour) return;
    backColor_ = colour;
    Notify(Property::BackColor);
}

void Control::SetFont(const Font& font) {
    if (font_ == font) return;
    font_ = font;
    Notify(Property::Font);
}

void Control::SetFontUnderline(bool underline) {
    if (font_.underline == underline) return;
    font_.underline = underline;
    Notify(Property::Font);
}

void Control::SetFontBold(bool bold) {
    if (font_.bold == bold) return;
    font_.bold = bold;
    Notify(Property::Font);
}

void Control::SetFontSize(double size) {
    if (font_.size == size) return;
    font_.size = size;
    Notify(Property::Font);
}

void Control::SetToolTip(std::string_view text) {
    if (toolTip_ == text) return;
    toolTip_.assign(text);
    Notify(Property::ToolTip);
}

void Control::SetMouseCursor(zanbarud::Cursor cursor) {
    if (cursor_ == cursor) return;
    cursor_ = cursor;
    Notify(Property::Cursor);
}

void Control::SetTag(std::string_view tag) {
    if (tag_ == tag) return;
    tag_.assign(tag);
    Notify(Property::Tag);
}

void Control::Click() { Raise(OnClick); }

void Control::DblClick() { Raise(OnDblClick); }

void Control::MouseMove() { Raise(OnMouseMove); }

}  // namespace zanbarud
