/*
 * Holds the state of a control and passes its changes and events on. Most setters hand Assign the
 * field, the new value and the property it belongs to, while events go through Raise, which runs
 * the handler with the application marked busy. A control registers with its window when made and
 * unregisters when destroyed, so the window must still exist at that point.
 */
#include "platform/control.hpp"

#include "platform/application.hpp"
#include "platform/window.hpp"

namespace zanbarud {

// IndexedName("List3", 2) gives "List3(2)".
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

Control::~Control() {
    window_->Unregister(this);
    // The binder hears of it last, with nothing more to observe.
    observer_ = nullptr;
    // Moved into a local first, so the callback being run is no longer a member of the object that
    // is going away; an empty one is skipped.
    if (const std::function<void()> gone = std::move(gone_)) gone();
}

Application& Control::App() const { return window_->App(); }

void Control::Raise(const Handler& handler) {
    // Without a handler the busy count is left alone, so no OnIdle follows.
    if (!handler) return;
    HandlerScope scope(App());
    handler();
}

void Control::SetLeft(double left) { Assign(left_, left, Property::Geometry); }

void Control::SetTop(double top) { Assign(top_, top, Property::Geometry); }

void Control::SetWidth(double width) { Assign(width_, width, Property::Geometry); }

void Control::SetHeight(double height) { Assign(height_, height, Property::Geometry); }

void Control::Move(double left, double top, double width, double height) {
    // All four fields are stored before the single notification, so an observer never sees a
    // half-moved control, and a move to the same place reports nothing.
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Notify(Property::Geometry);
}

void Control::SetVisible(bool visible) { Assign(visible_, visible, Property::Visible); }

void Control::SetEnabled(bool enabled) { Assign(enabled_, enabled, Property::Enabled); }

void Control::BringToFront() {
    // Takes a new position and notifies even if the control is already in front.
    zOrder_ = window_->NextFrontZ();
    Notify(Property::ZOrder);
}

void Control::SendToBack() {
    zOrder_ = window_->NextBackZ();
    Notify(Property::ZOrder);
}

void Control::SetForeColor(Rgb colour) { Assign(foreColor_, colour, Property::ForeColor); }

void Control::SetBackColor(Rgb colour) { Assign(backColor_, colour, Property::BackColor); }

void Control::SetFont(const Font& font) { Assign(font_, font, Property::Font); }

// Changes one field of the font but is reported as Property::Font, just like a replaced font.
void Control::SetFontUnderline(bool underline) { Assign(font_.underline, underline, Property::Font); }

void Control::SetFontBold(bool bold) { Assign(font_.bold, bold, Property::Font); }

void Control::SetFontSize(double size) { Assign(font_.size, size, Property::Font); }

void Control::SetToolTip(std::string_view text) { Assign(toolTip_, text, Property::ToolTip); }

void Control::SetMouseCursor(zanbarud::Cursor cursor) { Assign(cursor_, cursor, Property::Cursor); }

void Control::SetTag(std::string_view tag) { Assign(tag_, tag, Property::Tag); }

void Control::Click() { Raise(OnClick); }

void Control::DblClick() { Raise(OnDblClick); }

void Control::MouseMove() { Raise(OnMouseMove); }

}  // namespace zanbarud
