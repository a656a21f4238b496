#pragma once

// The binder of each kind of control, one file a kind (a timer's is qt_timer_binder.hpp). Internal to
// the Qt layer: MakeControlBinder chooses among them.

#include <memory>

#include "platform/controls.hpp"
#include "qt/qt_binders.hpp"

namespace zanbarud {

std::unique_ptr<ControlBinder> MakeLabelBinder(WindowBinder& owner, Label& label);
std::unique_ptr<ControlBinder> MakeTextBoxBinder(WindowBinder& owner, TextBox& box);
std::unique_ptr<ControlBinder> MakeListBoxBinder(WindowBinder& owner, ListBox& list);
std::unique_ptr<ControlBinder> MakeComboBoxBinder(WindowBinder& owner, ComboBox& combo);
std::unique_ptr<ControlBinder> MakeCheckBoxBinder(WindowBinder& owner, CheckBox& box);
std::unique_ptr<ControlBinder> MakeOptionBinder(WindowBinder& owner, OptionButton& option);
std::unique_ptr<ControlBinder> MakeCommandBinder(WindowBinder& owner, CommandButton& button);
std::unique_ptr<ControlBinder> MakeFrameBinder(WindowBinder& owner, Frame& frame);
std::unique_ptr<ControlBinder> MakePictureBinder(WindowBinder& owner, Picture& picture);
std::unique_ptr<ControlBinder> MakeShapeBinder(WindowBinder& owner, Shape& shape);
std::unique_ptr<ControlBinder> MakeLineBinder(WindowBinder& owner, Line& line);

// The caption a frame's widget draws in its top edge and where, in the widget's pixels; an empty text for
// another widget or a frame that draws none.
struct ShownCaption {
    QString text;
    QRect box;
};
ShownCaption FrameCaption(const QWidget& widget);

}  // namespace zanbarud
