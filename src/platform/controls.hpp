#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.hpp"

namespace zanbarud {

enum class Alignment : std::uint8_t { Left, Right, Center };
enum class BorderStyle : std::uint8_t { None, FixedSingle };
enum class BackStyle : std::uint8_t { Transparent, Opaque };
// Which gesture of a copyable figure puts it on the clipboard, so that the keyboard's copy key takes the
// same way: most figures copy on a double click, a few on a single one.
enum class CopyGesture : std::uint8_t { DoubleClick, Click };

// Key codes as the key hook sees them: the code point of a typed character, or one of these.
inline constexpr int kKeyCancelled = 0;
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;

// Whether a key TypeKey returned as `result` is left to the toolkit's own editing: a control character other
// than Backspace and Enter (Ctrl+C's 3, Ctrl+V's 22) that the hook let through. The box inserts nothing for
// it; the widget copies, pastes or cuts.
inline constexpr bool LeftToToolkit(int typed, int result) {
    return result == typed && typed < 32 && typed != kKeyBackspace && typed != kKeyEnter;
}

class Label : public Control {
  public:
    Label(Window& window, std::string name, Control* container = nullptr);

    const std::string& Caption() const { return caption_; }
    // Raises OnChange only when the text differs from the current one; calculators rely on that to end
    // their chains of recomputation.
    void SetCaption(std::string_view caption);
    std::string_view DisplayText() const override { return caption_; }

    Alignment TextAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment);
    zanbarud::BorderStyle Border() const { return border_; }
    void SetBorder(zanbarud::BorderStyle border);
    zanbarud::BackStyle Back() const { return backStyle_; }
    void SetBackStyle(zanbarud::BackStyle style);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    // The gesture whose handler copies the figure, set by the window where it wires that handler. Nothing
    // is drawn from it, so the observer is not told.
    zanbarud::CopyGesture CopiedBy() const { return copiedBy_; }
    void SetCopiedBy(zanbarud::CopyGesture gesture) { copiedBy_ = gesture; }

    Handler OnChange;

  private:
    std::string caption_;
    Alignment alignment_ = Alignment::Right;
    zanbarud::BorderStyle border_ = zanbarud::BorderStyle::None;
    zanbarud::BackStyle backStyle_ = zanbarud::BackStyle::Opaque;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    zanbarud::CopyGesture copiedBy_ = zanbarud::CopyGesture::DoubleClick;
};

// Positions (SelStart, SelLength) count characters (code points), not bytes.
class TextBox : public Control {
  public:
    TextBox(Window& window, std::string name, Control* container = nullptr);

    const std::string& Text() const { return text_; }
    // From code: raises OnChange only when the text differs; the caret goes to the end, nothing selected.
    void SetText(std::string_view text);
    std::string_view DisplayText() const override { return text_; }

    // Character count of the text.
    int Length() const;

    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    // Clamped to the text; the binding reports the widget's caret here before forwarding a key.
    void SetSelection(int start, int length);
    void SelectAll();
    // The caret to the start with nothing selected, and the observer told so even when it is there already:
    // the user may have scrolled the box away from its caret, and a new text is read from its first line.
    void ShowFromStart();

    // A locked box still runs its key hook (so the filter beeps) but its text never changes by the user.
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine);
    Alignment TextAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment);
    zanbarud::BorderStyle Border() const { return border_; }
    void SetBorder(zanbarud::BorderStyle border);

    // The user types one key: OnKeyPress may replace the code or cancel it (set it to kKeyCancelled). Unless
    // cancelled or locked, the key then replaces the selection at the caret: a printable character is
    // inserted, Backspace deletes the selection or the character before the caret, Enter starts a new line
    // (CR LF) in a multi-line box; other control codes insert nothing. OnChange follows when the text
    // changed. Returns the code as the hook left it.
    int TypeKey(int code);
    // The user replaces the whole text (a paste over everything): like SetText, unless locked.
    void UserSetText(std::string_view text);
    // The user's own edit other than a typed key (a paste, a drop, a cut, Delete, undo) that would leave
    // `text`: the span where it differs from the present text is the part it replaces, and what it puts there
    // is typed character by character (TypeKey), so that a paste keeps exactly what typing it would keep;
    // control characters are dropped, but for a multi-line box's line breaks. An edit that only removes
    // characters passes no hook. A locked box never changes.
    void UserEdit(std::string_view text);

    std::function<void(int& keyCode)> OnKeyPress;
    Handler OnChange;

  private:
    void ReplaceSelection(std::string_view insert);
    void SetTextKeepingCaret(std::string text, int caret);

    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    bool locked_ = false;
    bool multiLine_ = false;
    Alignment alignment_ = Alignment::Right;
    zanbarud::BorderStyle border_ = zanbarud::BorderStyle::FixedSingle;
};

// The shared entry store of a list box and a drop-down: a text and one 32-bit integer per entry.
// Refilling a list reuses the storage of the previous entries, so a ladder rebuilt on every selection does
// not allocate once the list has been that long before.
class ListControl : public Control {
  public:
    int ListCount() const { return count_; }
    // Empty text for a position outside the list.
    const std::string& List(int index) const;
    // 0 for a position outside the list.
    std::int32_t ItemData(int index) const;
    void SetItemData(int index, std::int32_t data);

    void AddItem(std::string_view text, std::int32_t itemData = 0);
    void RemoveItem(int index);
    // Empties the list and selects nothing, raising no event.
    void RemoveAll();
    void Clear() { RemoveAll(); }

    // −1 when nothing is selected.
    int ListIndex() const { return listIndex_; }
    // From code: a position outside −1 … ListCount−1 is ignored; a change raises OnClick, as a user's click
    // would (the selection cascade relies on it); the same position raises nothing.
    void SetListIndex(int index);
    // The user clicks entry `index`: it is selected and OnClick always runs.
    void ClickItem(int index);
    // A click without a position: OnClick with the current selection.
    void Click() override;
    std::string_view DisplayText() const override;

    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);

  protected:
    ListControl(Window& window, std::string name, ControlKind kind, Control* container);
    // Called after the selection changed (a drop-down copies the entry to its text).
    virtual void SelectionChanged() {}

  private:
    struct Item {
        std::string text;
        std::int32_t data = 0;
    };
    std::vector<Item> items_;  // the first count_ are live
    int count_ = 0;
    int listIndex_ = -1;
    int topIndex_ = 0;
};

class ListBox : public ListControl {
  public:
    ListBox(Window& window, std::string name, Control* container = nullptr);

    // The user scrolls the list so that entry `top` is the first in view: TopIndex takes it and OnScroll
    // always runs (a position outside the list is ignored). SetTopIndex, the code's own scrolling, raises
    // nothing, so a handler that scrolls other lists to follow this one is not called back by them.
    void UserScrolled(int top);

    // Whether rows that end in an amount set apart by spaces (platform/amount_rows.hpp) show the amounts as
    // a column of their own, at the list's far end with their last digits under one another. The rows' texts
    // stay as written.
    bool AmountColumn() const { return amountColumn_; }
    void SetAmountColumn(bool amountColumn);

    Handler OnScroll;

  private:
    bool amountColumn_ = false;
};

enum class ComboStyle : std::uint8_t {
    DropDownCombo,  // editable text with a list
    DropDownList,   // choice from the list only
};

// A drop-down. Choosing an entry (from code or by the user) sets Text to the entry's text, then raises
// OnClick; the text of an editable drop-down can also be written, which raises OnChange when it differs.
class ComboBox : public ListControl {
  public:
    ComboBox(Window& window, std::string name, Control* container = nullptr);

    ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle style);

    const std::string& Text() const { return text_; }
    // Only an editable drop-down takes a text; the selection is left as it is.
    void SetText(std::string_view text);
    std::string_view DisplayText() const override { return text_; }

    Handler OnChange;

  protected:
    void SelectionChanged() override;

  private:
    std::string text_;
    ComboStyle style_ = ComboStyle::DropDownList;
};

class CheckBox : public Control {
  public:
    CheckBox(Window& window, std::string name, Control* container = nullptr);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    std::string_view DisplayText() const override { return caption_; }

    // 0 unchecked, 1 checked. From code a change raises OnClick, as the platform's check box does.
    int Value() const { return value_; }
    void SetValue(int value);
    // The user's click flips the value, then raises OnClick.
    void Click() override;

    bool Graphical() const { return graphical_; }
    void SetGraphical(bool graphical);

  private:
    std::string caption_;
    int value_ = 0;
    bool graphical_ = false;
};

class OptionButton;

// Option buttons of which at most one is pressed. Declare the group before its buttons; it holds no
// buttons of its own.
class OptionGroup {
  public:
    OptionGroup() = default;
    // Buttons that outlive their group (owned by the window, destroyed after its members) forget it.
    ~OptionGroup();
    OptionGroup(const OptionGroup&) = delete;
    OptionGroup& operator=(const OptionGroup&) = delete;

    // The index of the pressed button, −1 when none.
    int Pressed() const;
    OptionButton* Button(int index) const;
    int Count() const { return static_cast<int>(buttons_.size()); }

    // Raised after a button's own OnClick, with that button's index.
    std::function<void(int index)> OnClick;

  private:
    friend class OptionButton;
    void Add(OptionButton* button);
    void Remove(OptionButton* button);
    void Unpress(const OptionButton* except);
    std::vector<OptionButton*> buttons_;
};

class OptionButton : public Control {
  public:
    // `index` is the button's index in its control array (Option1(3) has index 3).
    OptionButton(Window& window, std::string name, OptionGroup* group, int index,
                 Control* container = nullptr);
    ~OptionButton() override;

    int Index() const { return index_; }
    OptionGroup* Group() const { return group_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    std::string_view DisplayText() const override { return caption_; }

    bool Value() const { return value_; }
    // true from code presses this button, releases the others of the group and, if it was not pressed
    // yet, raises Click. false releases it silently.
    void SetValue(bool pressed);
    // The user presses the button: it becomes the pressed one and Click runs, even when it already was.
    void Click() override;

    // Drawn as a push button.
    bool Graphical() const { return graphical_; }
    void SetGraphical(bool graphical);

  private:
    friend class OptionGroup;
    void Press();
    void RaiseClick();

    OptionGroup* group_;
    int index_;
    std::string caption_;
    bool value_ = false;
    bool graphical_ = true;
};

class CommandButton : public Control {
  public:
    CommandButton(Window& window, std::string name, Control* container = nullptr);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    std::string_view DisplayText() const override { return caption_; }

    // The window's default button: Enter presses it wherever the focus is, but on another button.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);

  private:
    std::string caption_;
    bool default_ = false;
};

// A captioned container.
class Frame : public Control {
  public:
    Frame(Window& window, std::string name, Control* container = nullptr);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    std::string_view DisplayText() const override { return caption_; }
    zanbarud::BorderStyle Border() const { return border_; }
    void SetBorder(zanbarud::BorderStyle border);

  private:
    std::string caption_;
    zanbarud::BorderStyle border_ = zanbarud::BorderStyle::FixedSingle;
};

// A picture box or an image: a named image resource, a possible container of other controls.
class Picture : public Control {
  public:
    Picture(Window& window, std::string name, Control* container = nullptr);

    const std::string& Image() const { return image_; }
    void SetImage(std::string_view resourceName);
    zanbarud::BorderStyle Border() const { return border_; }
    void SetBorder(zanbarud::BorderStyle border);

  private:
    std::string image_;
    zanbarud::BorderStyle border_ = zanbarud::BorderStyle::None;
};

enum class LineStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot };
enum class FillStyle : std::uint8_t { Transparent, Solid };
enum class ShapeForm : std::uint8_t { Rectangle, Square, Oval, Circle, RoundedRectangle };

// Draw modes of a shape's fill: copy the pen (plain painting), or the platform's mode 3, which combines the
// fill with what lies beneath instead of covering it.
inline constexpr int kDrawModeCopyPen = 13;
inline constexpr int kDrawModeMergeNotPen = 3;

// A drawn shape; it never takes the mouse.
class Shape : public Control {
  public:
    Shape(Window& window, std::string name, Control* container = nullptr);

    ShapeForm Form() const { return form_; }
    void SetForm(ShapeForm form);
    Rgb BorderColor() const { return borderColor_; }
    void SetBorderColor(Rgb colour);
    int BorderWidth() const { return borderWidth_; }  // pixels
    void SetBorderWidth(int width);
    LineStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(LineStyle style);
    Rgb FillColor() const { return fillColor_; }
    void SetFillColor(Rgb colour);
    zanbarud::FillStyle Fill() const { return fill_; }
    void SetFill(zanbarud::FillStyle fill);
    int DrawMode() const { return drawMode_; }
    void SetDrawMode(int mode);

  private:
    ShapeForm form_ = ShapeForm::Rectangle;
    Rgb borderColor_{0, 0, 0};
    int borderWidth_ = 1;
    LineStyle borderStyle_ = LineStyle::Solid;
    Rgb fillColor_{0, 0, 0};
    zanbarud::FillStyle fill_ = zanbarud::FillStyle::Transparent;
    int drawMode_ = kDrawModeCopyPen;
};

// A straight line from (X1, Y1) to (X2, Y2), twips; its Left/Top/Width/Height are the bounding box.
class Line : public Control {
  public:
    Line(Window& window, std::string name, Control* container = nullptr);

    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetPoints(double x1, double y1, double x2, double y2);
    Rgb BorderColor() const { return borderColor_; }
    void SetBorderColor(Rgb colour);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    LineStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(LineStyle style);

  private:
    double x1_ = 0;
    double y1_ = 0;
    double x2_ = 0;
    double y2_ = 0;
    Rgb borderColor_{0, 0, 0};
    int borderWidth_ = 1;
    LineStyle borderStyle_ = LineStyle::Solid;
};

// An interval timer; Enabled() is whether it runs. Nothing ticks by itself: the binding (or a script)
// calls Tick once per interval, and never while another handler runs.
class Timer : public Control {
  public:
    Timer(Window& window, std::string name, int intervalMs = 0, bool enabled = false);

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    // Runs OnTimer when the timer is enabled with a positive interval; returns whether it ran.
    bool Tick();

    Handler OnTimer;

  private:
    int interval_;
};

}  // namespace zanbarud
