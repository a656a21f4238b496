#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/controls.hpp"
#include "platform/window.hpp"

namespace zanbarud {

// A calculator panel of the main window: one frame that waits out of view at Left = −width and slides
// in to its resting Left when its button is chosen.
class CalculatorPanel {
  public:
    virtual ~CalculatorPanel() = default;
    virtual Frame& PanelFrame() = 0;
};

// The look the eight panels share: frames on the window background with dark-blue captions, headings in
// white on blue with a single border, value cells in dark blue on the pale cell colour. Every panel is laid
// out right to left: a row's heading on the right, its value on the left.
inline constexpr Rgb kPanelWindowBack{218, 226, 246};
inline constexpr Rgb kPanelCellBack{241, 244, 252};
inline constexpr Rgb kPanelCellText{0, 0, 192};
inline constexpr Rgb kPanelHeadingBack{81, 117, 201};
inline constexpr Rgb kPanelHeadingText{255, 255, 255};
inline constexpr Rgb kPanelFieldBack{255, 255, 255};
inline constexpr Rgb kPanelWarningText{255, 0, 0};

// The usual heights: one line of 8.25 pt text in a cell, a drop-down list.
inline constexpr double kPanelRowHeight = 285;
inline constexpr double kPanelComboHeight = 315;

// Places a panel's frame out of view at Left = −width, at its own Top.
inline void PlacePanelFrame(Frame& frame, std::string_view caption, double width, double top, double height) {
    frame.Move(-width, top, width, height);
    frame.SetCaption(caption);
    frame.SetBackColor(kPanelWindowBack);
    frame.SetForeColor(kPanelCellText);
}

// A captioned group inside a panel (a sub-frame or a sub-panel picture) on the window background.
inline void StyleInnerContainer(Control& container, double left, double top, double width, double height) {
    container.Move(left, top, width, height);
    container.SetBackColor(kPanelWindowBack);
    container.SetForeColor(kPanelCellText);
}

// A heading: white on blue in a single border, centred.
inline void StylePanelHeading(Label& label) {
    label.SetBackColor(kPanelHeadingBack);
    label.SetForeColor(kPanelHeadingText);
    label.SetBorder(BorderStyle::FixedSingle);
    label.SetAlignment(Alignment::Center);
}

// A value cell: dark blue on the pale cell colour in a single border, centred.
inline void StylePanelValueCell(Label& label) {
    label.SetBackColor(kPanelCellBack);
    label.SetForeColor(kPanelCellText);
    label.SetBorder(BorderStyle::FixedSingle);
    label.SetAlignment(Alignment::Center);
}

inline Label& MakePanelHeading(Window& form, std::string name, Control* container, std::string_view caption,
                               double left, double top, double width, double height = kPanelRowHeight) {
    Label& label = form.Make<Label>(std::move(name), container);
    label.Move(left, top, width, height);
    label.SetCaption(caption);
    StylePanelHeading(label);
    return label;
}

// A plain caption on the window background (a unit, a prompt, a note).
inline Label& MakePanelCaption(Window& form, std::string name, Control* container, std::string_view caption,
                               double left, double top, double width, double height = kPanelRowHeight) {
    Label& label = form.Make<Label>(std::move(name), container);
    label.Move(left, top, width, height);
    label.SetCaption(caption);
    label.SetBackStyle(BackStyle::Transparent);
    label.SetBackColor(kPanelWindowBack);
    label.SetForeColor(kPanelCellText);
    label.SetAlignment(Alignment::Center);
    return label;
}

inline Label& MakePanelValueCell(Window& form, std::string name, Control* container, std::string_view caption,
                                 double left, double top, double width, double height = kPanelRowHeight) {
    Label& label = form.Make<Label>(std::move(name), container);
    label.Move(left, top, width, height);
    label.SetCaption(caption);
    StylePanelValueCell(label);
    return label;
}

// A text box: white while the user types into it, the cell colour while it only shows a result.
inline TextBox& MakePanelField(Window& form, std::string name, Control* container, std::string_view text,
                               double left, double top, double width, bool locked = false,
                               double height = kPanelRowHeight) {
    TextBox& box = form.Make<TextBox>(std::move(name), container);
    box.Move(left, top, width, height);
    box.SetText(text);
    box.SetLocked(locked);
    box.SetBackColor(locked ? kPanelCellBack : kPanelFieldBack);
    box.SetForeColor(kPanelCellText);
    box.SetAlignment(Alignment::Center);
    return box;
}

inline ComboBox& MakePanelList(Window& form, std::string name, Control* container, double left, double top,
                               double width) {
    ComboBox& combo = form.Make<ComboBox>(std::move(name), container);
    combo.Move(left, top, width, kPanelComboHeight);
    combo.SetStyle(ComboStyle::DropDownList);
    combo.SetBackColor(kPanelCellBack);
    combo.SetForeColor(kPanelCellText);
    return combo;
}

}  // namespace zanbarud
