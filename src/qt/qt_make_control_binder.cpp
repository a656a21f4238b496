#include <memory>

#include "qt/qt_binders.hpp"
#include "qt/qt_control_binder_kinds.hpp"
#include "qt/qt_timer_binder.hpp"

namespace zanbarud {

std::unique_ptr<ControlBinder> MakeControlBinder(WindowBinder& owner, Control& control) {
    switch (control.Kind()) {
        case ControlKind::Label:
            return MakeLabelBinder(owner, static_cast<Label&>(control));
        case ControlKind::TextBox:
            return MakeTextBoxBinder(owner, static_cast<TextBox&>(control));
        case ControlKind::ListBox:
            return MakeListBoxBinder(owner, static_cast<ListBox&>(control));
        case ControlKind::ComboBox:
            return MakeComboBoxBinder(owner, static_cast<ComboBox&>(control));
        case ControlKind::CheckBox:
            return MakeCheckBoxBinder(owner, static_cast<CheckBox&>(control));
        case ControlKind::OptionButton:
            return MakeOptionBinder(owner, static_cast<OptionButton&>(control));
        case ControlKind::CommandButton:
            return MakeCommandBinder(owner, static_cast<CommandButton&>(control));
        case ControlKind::Frame:
            return MakeFrameBinder(owner, static_cast<Frame&>(control));
        case ControlKind::Picture:
            return MakePictureBinder(owner, static_cast<Picture&>(control));
        case ControlKind::Shape:
            return MakeShapeBinder(owner, static_cast<Shape&>(control));
        case ControlKind::Line:
            return MakeLineBinder(owner, static_cast<Line&>(control));
        case ControlKind::Timer:
            break;
    }
    return std::make_unique<TimerBinder>(owner, static_cast<Timer&>(control));
}

}  // namespace zanbarud
