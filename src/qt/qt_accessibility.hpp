#pragma once

#include <unordered_map>
#include <vector>

#include "platform/control.hpp"

namespace zanbarud {

class ControlBinder;
class WindowBinder;

// What a screen reader is told of one window's widgets: each widget's accessible name from the windows'
// own table (a value cell by the heading it stands under or beside, a list by its role, a picture button by
// its tooltip), a value cell's figure as its description, and the ladder's rows as whole lines
// ("الدرجة 05، الأساسي 5450، الصافي 5559.50"). A name follows its headings: when one of them changes its
// caption, the controls it names are named again.
class WindowAccessibility {
  public:
    explicit WindowAccessibility(WindowBinder& window) : window_(window) {}

    // A control's widget was made (bound, or rebuilt as another kind of widget).
    void Attached(ControlBinder& binder);
    // The caption or tooltip of a control changed.
    void TextChanged(ControlBinder& binder);
    // Entries were appended to a list (`lastOnly`: the last one) or all of them replaced.
    void ItemsChanged(ControlBinder& binder, bool lastOnly);

  private:
    void Name(ControlBinder& binder);
    // Names again the controls this one names.
    void RenameNamedBy(const Control& heading);
    void NameRows(const Control& list, int from);

    WindowBinder& window_;
    // Heading control -> the controls named by it. Controls, not binders: a binder is looked up when
    // needed, so one that is gone is never reached.
    std::unordered_map<const Control*, std::vector<const Control*>> named_;
};

}  // namespace zanbarud
