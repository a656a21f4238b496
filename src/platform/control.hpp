#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zanbarud {

class Window;
class Application;

// A colour as red, green, blue.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class ControlKind : std::uint8_t {
    Label,
    TextBox,
    ListBox,
    ComboBox,
    CheckBox,
    OptionButton,
    CommandButton,
    Frame,
    Picture,
    Shape,
    Line,
    Timer,
};

// What changed, as told to a control's observer (the toolkit binding), so that it copies only that part.
enum class Property : std::uint8_t {
    Geometry,  // Left, Top, Width, Height (a line: its end points too)
    Visible,
    Enabled,  // a timer: running or stopped
    ZOrder,
    ForeColor,
    BackColor,
    Font,
    ToolTip,
    Cursor,
    Text,  // caption of a label, button, frame, check box, option; text of a text box or drop-down
    Tag,
    Style,  // alignment, border, auto size, graphical style, multi-line, drop-down style, back style
    Locked,
    Selection,   // caret and selection of a text box
    ItemAdded,   // one entry appended at the end of a list
    ItemsReset,  // entries removed or cleared: take the whole list again
    ItemData,
    ListIndex,
    TopIndex,
    Value,    // check box 0/1, option pressed or not
    Picture,  // image resource name
    Shape,    // border and fill of a shape or line, draw mode
    Interval,
};

enum class Cursor : std::uint8_t { Default, Hand };

// "Label2" and 7 give "Label2(7)", the name of one member of a control array.
std::string IndexedName(std::string_view base, int index);

// The state of one control of a window and the handlers the window attached to it. A control holds no
// figures of its own meaning; the window reads and writes its texts. Controls are created by (or as members
// of) their window and registered with it; they are neither copied nor moved.
//
// Setters from code notify the observer only when the value really changes. Gesture operations (Click,
// DblClick, MouseMove and the kind-specific ones such as TextBox::TypeKey or ListControl::ClickItem) are
// what the user does; they do not check whether the control accepts input — the caller asks
// Application::AcceptsInput first, as a user could not reach a disabled or covered control either.
class Control {
  public:
    using Handler = std::function<void()>;
    using Observer = std::function<void(Control&, Property)>;

    Control(Window& window, std::string name, ControlKind kind, Control* container = nullptr);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    ControlKind Kind() const { return kind_; }
    Window& OwnerWindow() const { return *window_; }
    Control* Container() const { return container_; }

    // Twips from the top left corner of the container's client area (or the window's). Fractions occur
    // (a resting Left of 632.5).
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double left);
    void SetTop(double top);
    void SetWidth(double width);
    void SetHeight(double height);
    void Move(double left, double top, double width, double height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Larger is nearer the front. BringToFront gives the largest value of the window and SendToBack the
    // smallest, so among the children of one container the order is what the last calls made it.
    int ZOrder() const { return zOrder_; }
    void BringToFront();
    void SendToBack();

    Rgb ForeColor() const { return foreColor_; }
    void SetForeColor(Rgb colour);
    Rgb BackColor() const { return backColor_; }
    void SetBackColor(Rgb colour);

    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);
    void SetFontUnderline(bool underline);
    void SetFontBold(bool bold);
    void SetFontSize(double size);

    const std::string& ToolTip() const { return toolTip_; }
    void SetToolTip(std::string_view text);
    zanbarud::Cursor MouseCursor() const { return cursor_; }
    void SetMouseCursor(zanbarud::Cursor cursor);

    // A kept text beside the visible one (a label keeping the figure behind its caption, say).
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag);

    // What the control shows as its text: a caption, a text box's text, the selected entry of a list or
    // drop-down (empty when none); empty for pictures, shapes, lines and timers.
    virtual std::string_view DisplayText() const { return {}; }

    // Gestures. The base raises OnClick / OnDblClick / OnMouseMove; kinds with a value (check box, option,
    // list) override Click to change it first.
    virtual void Click();
    virtual void DblClick();
    void MouseMove();

    Handler OnClick;
    Handler OnDblClick;
    Handler OnMouseMove;

    // One observer slot for the toolkit binding; empty costs one test per change. `gone` is called once as
    // the control is destroyed, so that a binder lets go of it; both are replaced together, and the ones
    // replaced are not called.
    void SetObserver(Observer observer, std::function<void()> gone = {}) {
        observer_ = std::move(observer);
        gone_ = std::move(gone);
    }

  protected:
    void Notify(Property property) {
        if (observer_) observer_(*this, property);
    }
    // Stores a value and tells the observer, when it differs.
    template <class T, class U>
    bool Assign(T& field, const U& value, Property property) {
        if (field == value) return false;
        field = value;
        Notify(property);
        return true;
    }
    // Runs a handler as one event of the single user-interface thread (counted by the application's busy
    // counter, so that the binding defers timer ticks while it runs).
    void Raise(const Handler& handler);
    Application& App() const;

  private:
    Window* window_;
    Control* container_;
    std::string name_;
    ControlKind kind_;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    zanbarud::Cursor cursor_ = zanbarud::Cursor::Default;
    int zOrder_ = 0;
    Rgb foreColor_{0, 0, 0};
    Rgb backColor_{240, 240, 240};
    Font font_;
    std::string toolTip_;
    std::string tag_;
    Observer observer_;
    std::function<void()> gone_;
};

}  // namespace zanbarud
