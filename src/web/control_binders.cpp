// One binder per kind of control: the element it makes, what it copies from the control, and which of the
// user's gestures it forwards (through the control's own gesture operations, never its setters).
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/amount_rows.hpp"
#include "platform/controls.hpp"
#include "platform/label_layout.hpp"
#include "platform/text_faces.hpp"
#include "ui/accessible_names.hpp"
#include "ui/keyboard_shortcuts.hpp"
#include "ui/list_rows.hpp"
#include "web/style.hpp"
#include "web/web_binding.hpp"
#include "web/web_services.hpp"
#include "web/web_text_measure.hpp"

namespace zanbarud::web {
namespace {

const char* AlignmentCss(Alignment alignment) {
    switch (alignment) {
        case Alignment::Left:
            return "left";
        case Alignment::Center:
            return "center";
        case Alignment::Right:
            break;
    }
    return "right";
}

class LabelBinder : public ControlBinder {
  public:
    LabelBinder(WindowBinder& owner, Label& label) : ControlBinder(owner, label), label_(label) {}
    // A figure cell takes the focus, so that Ctrl+C copies it as the desktop's keyboard does.
    bool TakesFocus() const override { return HasAccessibleHeading(label_) && label_.OnDblClick; }
    // Only a long text was measured in the reading face, which comes after the first screen.
    void FacesLoaded() override {
        if (!Created() || !IsLongText(label_.Caption())) return;
        fontApplied_ = false;
        ApplyLines();
    }

  protected:
    void CreateElement(int parent) override {
        Make(parent, "div", "zw-label", "label");
        if (TakesFocus()) SetAttribute(element_, "tabindex", "-1");
        laidOut_ = false;
        fontApplied_ = false;
    }
    void Apply(Property property) override {
        // A label's face depends on its caption as well (ApplyLines).
        if (property != Property::Font) ControlBinder::Apply(property);
        if (property == Property::Text) SetText(element_, label_.Caption());
        if (property == Property::BackColor || property == Property::Style) {
            SetStyle(element_, "background-color",
                     label_.Back() == BackStyle::Transparent ? "transparent" : CssColour(label_.BackColor()));
        }
        if (property == Property::Style) {
            SetStyle(element_, "text-align", AlignmentCss(label_.TextAlignment()));
            SetClass(element_, "zw-border", label_.Border() == BorderStyle::FixedSingle);
        }
        if (property == Property::Style || property == Property::Geometry || property == Property::Font ||
            property == Property::Text) {
            ApplyLines();
        }
    }
    // Wrapped lines from the top or one line centred, and the text's margins, as the desktop lays it out; the
    // face that shows the caption within the label (platform/text_faces chooses it).
    void ApplyLines() {
        const int height = static_cast<int>(std::lround(Pixels(label_.Height())));
        const Font& font = label_.GetFont();
        const int pixels = FontPixels(font.size);
        const bool lines = LabelShowsLines(label_, height, FaceLinePixels(FontRole::Control, pixels));
        const TextMargins margins = LabelTextMarginsFor(lines);
        if (!laidOut_ || lines != fitted_.lines) {
            SetClass(element_, "zw-wrap", lines);
            SetStyle(element_, "padding",
                     CssPixels(margins.top) + " " + CssPixels(margins.right) + " " +
                         CssPixels(margins.bottom) + " " + CssPixels(margins.left));
        }
        laidOut_ = true;
        const int border = label_.Border() == BorderStyle::FixedSingle ? 1 : 0;
        // A control's properties come one by one as it is made: its face is chosen once for them.
        FitInputs inputs{label_.Caption(), label_.Width(), height, font, lines, border};
        if (fontApplied_ && inputs == fitted_) return;
        const bool sameFont = font == fitted_.font;
        fitted_ = std::move(inputs);
        const double width = std::round(Pixels(label_.Width())) - margins.left - margins.right - 2 * border;
        const int inside = height - margins.top - margins.bottom - 2 * border;
        const std::string& caption = label_.Caption();
        const auto fits = [&](const CaptionFace& face) {
            const int size = pixels - face.pixelsLess;
            const int line = FaceLinePixels(face.role, size);
            if (!lines) {
                if (caption.find_first_of("\r\n") != std::string::npos) return false;
                return FaceInkPixels(face.role, size) <= inside &&
                       TextWidth(caption, face.role, size, font.bold) <= width;
            }
            // No text is less high than a line of the face on each of its lines: worked out from the metrics,
            // this measures nothing.
            const int room = inside - (FaceInkPixels(face.role, size) - line);
            if (FilledLines(caption) * line > room) return false;
            return WrappedLineCount(caption, std::max(1.0, width), face.role, size, font.bold) * line <= room;
        };
        const CaptionFace face = ChooseCaptionFace(caption, lines, fits);
        if (!(face == face_) || !sameFont || !fontApplied_) {
            ApplyFont(element_, font, face.role, face.pixelsLess);
            face_ = face;
            fontApplied_ = true;
        }
    }
    void OnGesture(Gesture gesture, int a, int b, std::string_view text) override {
        if (gesture == Gesture::Copy) {
            if (label_.CopiedBy() == CopyGesture::Click) {
                label_.Click();
            } else {
                label_.Click();
                if (Alive()) label_.DblClick();
            }
            return;
        }
        ControlBinder::OnGesture(gesture, a, b, text);
    }

  private:
    Label& label_;
    struct FitInputs {
        std::string caption;
        double width = 0;
        int height = 0;
        Font font;
        bool lines = false;
        int border = 0;
        friend bool operator==(const FitInputs&, const FitInputs&) = default;
    };
    // What the element shows now (its lines and font among them), so that a new caption of the same face
    // changes nothing else.
    FitInputs fitted_;
    bool laidOut_ = false;
    bool fontApplied_ = false;
    CaptionFace face_;
};

class TextBoxBinder : public ControlBinder {
  public:
    TextBoxBinder(WindowBinder& owner, TextBox& box) : ControlBinder(owner, box), box_(box) {}
    bool TakesFocus() const override { return true; }
    bool NativeRole() const override { return true; }

  protected:
    void CreateElement(int parent) override {
        Make(parent, box_.MultiLine() ? "textarea" : "input", "zw-text", "text");
        if (!box_.MultiLine()) SetAttribute(element_, "type", "text");
        SetAttribute(element_, "autocomplete", "off");
        SetAttribute(element_, "spellcheck", "false");
    }
    void Apply(Property property) override {
        ControlBinder::Apply(property);
        switch (property) {
            case Property::Text:
            case Property::Selection:
                SetFieldValue(element_, box_.Text(), box_.SelStart(), box_.SelLength());
                break;
            case Property::Style:
                SetStyle(element_, "text-align", AlignmentCss(box_.TextAlignment()));
                SetClass(element_, "zw-border", box_.Border() == BorderStyle::FixedSingle);
                ApplyFont(element_, box_.GetFont(), FontRoleOf(box_));
                break;
            case Property::Locked:
                SetAttribute(element_, "aria-readonly", box_.Locked() ? "true" : "false");
                break;
            default:
                break;
        }
    }
    void OnGesture(Gesture gesture, int a, int b, std::string_view text) override {
        switch (gesture) {
            case Gesture::Selection:
                box_.SetSelection(a, b);
                break;
            case Gesture::Key: {
                // The window's shortcut keys are its own before the field's, as a desktop window's shortcuts
                // come before the focused widget: the page's key listener runs them.
                if (b != 0 && IsCtrlLetterShortcut(box_.OwnerWindow(), a)) {
                    Owner().Binding().LeaveKeyToPage();
                    break;
                }
                const int result = box_.TypeKey(a);
                if (!Alive()) return;
                if (LeftToToolkit(a, result)) Owner().Binding().LeaveKeyToPage();
                // A key the filter refused leaves the field as it was: show the model's text again.
                SetFieldValue(element_, box_.Text(), box_.SelStart(), box_.SelLength());
                break;
            }
            case Gesture::SetText:
                box_.UserEdit(text);
                if (!Alive()) return;
                SetFieldValue(element_, box_.Text(), box_.SelStart(), box_.SelLength());
                break;
            default:
                ControlBinder::OnGesture(gesture, a, b, text);
        }
    }

  private:
    TextBox& box_;
};

// An entry as the page gets it: a row of a list that shows its amounts in a column of their own goes as its
// label and amount apart, a tab between them (runtime.js lays them out in two columns).
std::string EntryText(const ListControl& list, int i) {
    const std::string& row = list.List(i);
    if (list.Kind() != ControlKind::ListBox || !static_cast<const ListBox&>(list).AmountColumn()) return row;
    const std::optional<AmountRow> split = SplitAmountRow(row);
    if (!split) return row;
    return std::string(split->label) + '\t' + std::string(split->amount);
}

// Every entry of a list or drop-down again, and its selection.
void ShowEntries(int element, const ListControl& list) {
    std::string joined;
    for (int i = 0; i < list.ListCount(); ++i) {
        if (i > 0) joined += '\n';
        joined += EntryText(list, i);
    }
    SetEntries(element, joined, list.ListCount());
    SelectEntry(element, list.ListIndex());
}

// The rows of a list as the windows lay them out (kListRowTwips for the 8.25 pt face, in proportion for
// another size), never lower than the old platform's 195 twips.
double RowPixels(const Control& control) {
    constexpr double kRowFacePoints = 8.25;
    return std::max(Pixels(195), std::round(Pixels(kListRowTwips) * control.GetFont().size / kRowFacePoints));
}

class ListBoxBinder : public ControlBinder {
  public:
    ListBoxBinder(WindowBinder& owner, ListBox& list) : ControlBinder(owner, list), list_(list) {}
    bool TakesFocus() const override { return true; }

  protected:
    void CreateElement(int parent) override {
        Make(parent, "div", "zw-list", "list");
        SetAttribute(element_, "role", "listbox");
        SetAttribute(element_, "tabindex", "-1");
        AttachTableMenu(element_, list_);
    }
    void Apply(Property property) override {
        ControlBinder::Apply(property);
        switch (property) {
            case Property::ItemsReset:
            case Property::ItemData:
                ShowEntries(element_, list_);
                break;
            case Property::ItemAdded:
                AppendEntry(element_, EntryText(list_, list_.ListCount() - 1));
                break;
            case Property::Style:
                SetClass(element_, "zw-amounts", list_.AmountColumn());
                if (list_.AmountColumn()) ShowEntries(element_, list_);
                break;
            case Property::ListIndex:
                SelectEntry(element_, list_.ListIndex());
                break;
            case Property::TopIndex:
            case Property::Font:
                SetStyle(element_, "--zw-row", CssPixels(RowPixels(list_)));
                ScrollToEntry(element_, list_.TopIndex(), RowPixels(list_));
                break;
            default:
                break;
        }
    }
    void OnGesture(Gesture gesture, int a, int b, std::string_view text) override {
        switch (gesture) {
            case Gesture::ItemClick:
                if (a >= 0 && a < list_.ListCount()) list_.ClickItem(a);
                break;
            case Gesture::ItemDblClick:
                if (a >= 0 && a < list_.ListCount()) {
                    list_.ClickItem(a);
                    if (Alive()) list_.DblClick();
                }
                break;
            case Gesture::Scroll:
                if (a != list_.TopIndex()) list_.UserScrolled(a);
                break;
            case Gesture::MenuCommand:
                RunTableMenuEntry(list_, a);
                break;
            default:
                ControlBinder::OnGesture(gesture, a, b, text);
        }
    }

  private:
    ListBox& list_;
};

class ComboBoxBinder : public ControlBinder {
  public:
    ComboBoxBinder(WindowBinder& owner, ComboBox& combo) : ControlBinder(owner, combo), combo_(combo) {}
    bool TakesFocus() const override { return true; }
    bool NativeRole() const override { return true; }

  protected:
    void CreateElement(int parent) override { Make(parent, "select", "zw-combo", "combo"); }
    void Apply(Property property) override {
        ControlBinder::Apply(property);
        switch (property) {
            case Property::ItemsReset:
            case Property::ItemData:
                ShowEntries(element_, combo_);
                break;
            case Property::ItemAdded:
                // The page keeps the drop-down's selection as it was.
                AppendEntry(element_, combo_.List(combo_.ListCount() - 1));
                break;
            case Property::ListIndex:
            case Property::Text:
                SelectEntry(element_, combo_.ListIndex());
                break;
            default:
                break;
        }
    }
    void OnGesture(Gesture gesture, int a, int b, std::string_view text) override {
        if (gesture == Gesture::Choose) {
            if (a >= 0 && a < combo_.ListCount()) combo_.ClickItem(a);
            if (!Alive()) return;
            SelectEntry(element_, combo_.ListIndex());
            return;
        }
        ControlBinder::OnGesture(gesture, a, b, text);
    }

  private:
    ComboBox& combo_;
};

// Check boxes and option buttons: a box with its caption, or a push button when graphical.
template <class T>
class ToggleBinder : public ControlBinder {
  public:
    ToggleBinder(WindowBinder& owner, T& toggle, const char* inputType)
        : ControlBinder(owner, toggle), toggle_(toggle), inputType_(inputType) {}
    bool TakesFocus() const override { return true; }
    bool NativeRole() const override { return true; }
    int FocusElement() const override { return field_ != 0 ? field_ : element_; }

  protected:
    void CreateElement(int parent) override {
        if (toggle_.Graphical()) {
            Make(parent, "button", "zw-button zw-toggle", "button");
            SetAttribute(element_, "type", "button");
            SetAttribute(element_, "aria-pressed", "false");
            return;
        }
        Make(parent, "label", "zw-check", "check");
        field_ = NewElementId();
        MakeElement(field_, element_, "input", "");
        SetAttribute(field_, "type", inputType_);
        caption_ = NewElementId();
        MakeElement(caption_, element_, "span", "");
    }
    void Apply(Property property) override {
        ControlBinder::Apply(property);
        if (property == Property::Text) SetText(caption_ != 0 ? caption_ : element_, toggle_.Caption());
        if (property == Property::Value) {
            const bool on = toggle_.Value() != 0;
            if (field_ != 0) {
                SetChecked(field_, on);
            } else {
                SetAttribute(element_, "aria-pressed", on ? "true" : "false");
                SetClass(element_, "zw-pressed", on);
            }
        }
    }

  private:
    T& toggle_;
    const char* inputType_;
    int field_ = 0;
    int caption_ = 0;
};

class CommandButtonBinder : public ControlBinder {
  public:
    CommandButtonBinder(WindowBinder& owner, CommandButton& button)
        : ControlBinder(owner, button), button_(button) {}
    bool TakesFocus() const override { return true; }
    bool NativeRole() const override { return true; }

  protected:
    void CreateElement(int parent) override {
        Make(parent, "button", "zw-button", "button");
        SetAttribute(element_, "type", "button");
    }
    void Apply(Property property) override {
        ControlBinder::Apply(property);
        if (property == Property::Text) SetText(element_, button_.Caption());
    }

  private:
    CommandButton& button_;
};

class FrameBinder : public ControlBinder {
  public:
    FrameBinder(WindowBinder& owner, Frame& frame) : ControlBinder(owner, frame), frame_(frame) {}

  protected:
    void CreateElement(int parent) override {
        Make(parent, "div", "zw-frame", "frame");
        SetAttribute(element_, "role", "group");
        caption_ = NewElementId();
        MakeElement(caption_, element_, "span", "zw-frame-caption");
    }
    void Apply(Property property) override {
        ControlBinder::Apply(property);
        // The etched border comes down to the middle of the caption's line when there is a caption
        // (zanbarud.css draws both); without a border neither is shown.
        if (property == Property::Text) {
            SetText(caption_, frame_.Caption());
            SetClass(element_, "zw-captioned", !frame_.Caption().empty());
        }
        if (property == Property::Style)
            SetClass(element_, "zw-etched", frame_.Border() == BorderStyle::FixedSingle);
    }

  private:
    Frame& frame_;
    int caption_ = 0;
};

class PictureBinder : public ControlBinder {
  public:
    PictureBinder(WindowBinder& owner, Picture& picture) : ControlBinder(owner, picture), picture_(picture) {}
    bool TakesFocus() const override {
        return static_cast<bool>(picture_.OnClick) && !picture_.Image().empty();
    }

  protected:
    void CreateElement(int parent) override {
        Make(parent, "div", "zw-picture", "picture");
        if (TakesFocus()) {
            SetAttribute(element_, "role", "button");
            SetAttribute(element_, "tabindex", "-1");
        }
    }
    void Apply(Property property) override {
        ControlBinder::Apply(property);
        // An image is drawn at its own size from the top left corner and lets the window show through
        // around it, as on the desktop; a box without one (a container) is filled.
        if (property == Property::Picture || property == Property::BackColor) {
            SetStyle(element_, "background-color",
                     picture_.Image().empty() ? CssColour(picture_.BackColor()) : "transparent");
        }
        if (property == Property::Picture) {
            if (picture_.Image().empty()) {
                SetStyle(element_, "background-image", "none");
            } else {
                SetStyle(element_, "background-image", "url(icons/" + picture_.Image() + ".svg)");
            }
        }
        if (property == Property::Style)
            SetClass(element_, "zw-border", picture_.Border() == BorderStyle::FixedSingle);
    }

  private:
    Picture& picture_;
};

const char* LineStyleCss(LineStyle style) {
    switch (style) {
        case LineStyle::Dash:
        case LineStyle::DashDot:
        case LineStyle::DashDotDot:
            return "dashed";
        case LineStyle::Dot:
            return "dotted";
        case LineStyle::Solid:
            break;
    }
    return "solid";
}

class ShapeBinder : public ControlBinder {
  public:
    ShapeBinder(WindowBinder& owner, Shape& shape) : ControlBinder(owner, shape), shape_(shape) {}

  protected:
    void CreateElement(int parent) override {
        Make(parent, "div", "zw-shape", "shape");
        SetAttribute(element_, "aria-hidden", "true");
    }
    void Apply(Property property) override {
        if (property == Property::BackColor) return;  // a shape's fill is its own
        ControlBinder::Apply(property);
        if (property != Property::Shape) return;
        SetStyle(element_, "border",
                 std::to_string(shape_.BorderWidth()) + "px " + LineStyleCss(shape_.BorderStyle()) + " " +
                     CssColour(shape_.BorderColor()));
        // The platform's merge mode keeps of what lies beneath what the inverse of the fill keeps, a multiply
        // by that inverse; the black fill of a hover frame keeps all of it, and the frame's border is drawn
        // as it is. Any other fill darkens the border with what lies beneath.
        const bool solid = shape_.Fill() == FillStyle::Solid;
        const bool merge = solid && shape_.DrawMode() == kDrawModeMergeNotPen;
        const Rgb fill = shape_.FillColor();
        const Rgb kept{static_cast<std::uint8_t>(255 - fill.r), static_cast<std::uint8_t>(255 - fill.g),
                       static_cast<std::uint8_t>(255 - fill.b)};
        const bool keepsAll = kept.r == 255 && kept.g == 255 && kept.b == 255;
        SetStyle(element_, "background-color",
                 !solid || (merge && keepsAll) ? "transparent" : CssColour(merge ? kept : fill));
        SetStyle(element_, "mix-blend-mode", merge && !keepsAll ? "multiply" : "normal");
        const bool round = shape_.Form() == ShapeForm::Oval || shape_.Form() == ShapeForm::Circle;
        SetStyle(element_, "border-radius",
                 round                                          ? "50%"
                 : shape_.Form() == ShapeForm::RoundedRectangle ? "8px"
                                                                : "0");
    }

  private:
    Shape& shape_;
};

class LineBinder : public ControlBinder {
  public:
    LineBinder(WindowBinder& owner, Line& line) : ControlBinder(owner, line), line_(line) {}

  protected:
    void CreateElement(int parent) override {
        Make(parent, "div", "zw-line", "shape");
        SetAttribute(element_, "aria-hidden", "true");
    }
    // A line is a thin box from its first point, turned towards the second.
    void ApplyGeometry() override {
        const double x1 = Pixels(line_.X1());
        const double y1 = Pixels(line_.Y1());
        const double dx = Pixels(line_.X2()) - x1;
        const double dy = Pixels(line_.Y2()) - y1;
        Place(element_, x1, y1, std::max(1.0, std::hypot(dx, dy)), 0);
        SetStyle(element_, "transform", "rotate(" + std::to_string(std::atan2(dy, dx)) + "rad)");
    }
    void Apply(Property property) override {
        if (property == Property::BackColor) return;
        ControlBinder::Apply(property);
        if (property == Property::Shape || property == Property::Geometry) {
            SetStyle(element_, "border-top",
                     std::to_string(line_.BorderWidth()) + "px " + LineStyleCss(line_.BorderStyle()) + " " +
                         CssColour(line_.BorderColor()));
        }
    }

  private:
    Line& line_;
};

class TimerBinder : public ControlBinder {
  public:
    TimerBinder(WindowBinder& owner, Timer& timer) : ControlBinder(owner, timer), timer_(timer) {
        owner.Binding().AddTimer(&timer_);
    }
    ~TimerBinder() override { Owner().Binding().RemoveTimer(&timer_); }

  protected:
    // The frame clock ticks no timer that is gone, even before its binder is deleted.
    void Detach() override {
        ControlBinder::Detach();
        Owner().Binding().RemoveTimer(&timer_);
    }
    // A timer has no element; a hidden one holds the control's name for the page's tests.
    void CreateElement(int) override {}
    void Apply(Property) override {}

  private:
    Timer& timer_;
};

}  // namespace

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
            return std::make_unique<ToggleBinder<CheckBox>>(owner, static_cast<CheckBox&>(control),
                                                            "checkbox");
        case ControlKind::OptionButton:
            return std::make_unique<ToggleBinder<OptionButton>>(owner, static_cast<OptionButton&>(control),
                                                                "radio");
        case ControlKind::CommandButton:
            return std::make_unique<CommandButtonBinder>(owner, static_cast<CommandButton&>(control));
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

}  // namespace zanbarud::web
