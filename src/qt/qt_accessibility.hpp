#pragma once

#include <QString>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/control.hpp"

class QWidget;

namespace zanbarud {

class ControlBinder;
class RowList;
class WindowBinder;

// What a screen reader is told of one window's widgets, as the windows' own tables decide it
// (ui/accessible_names, ui/accessible_roles, ui/accessible_announcement): each widget's role, name and
// value, the controls not shown left out of the tree, the ladder's rows as whole lines
// ("الدرجة 05، الأساسي 5450، الصافي 5559.50"), and the selected step's figures announced when they change.
// A name follows its headings: when one of them changes its caption, the controls it names are named again.
class WindowAccessibility {
  public:
    explicit WindowAccessibility(WindowBinder& window);
    ~WindowAccessibility();
    WindowAccessibility(const WindowAccessibility&) = delete;
    WindowAccessibility& operator=(const WindowAccessibility&) = delete;

    // A control's widget was just made, before the binder copies the control into it: the events that copying
    // sends then find this window's interfaces already, rather than making Qt's own, only to be dropped.
    void Made(ControlBinder& binder);
    // A control's widget is about to be deleted or replaced: it is no longer the control's.
    void Dropped(const QWidget& widget);
    // A control's widget was made and given the control's state (bound, or rebuilt as another kind).
    void Attached(ControlBinder& binder);
    // The caption or tooltip of a control changed.
    void TextChanged(ControlBinder& binder);

    WindowBinder& Binder() const { return window_; }

  private:
    void Name(ControlBinder& binder);
    // Names again the controls this one names.
    void RenameNamedBy(const Control& heading);
    void Announce();

    WindowBinder& window_;
    // Heading control -> the controls named by it. Controls, not binders: a binder is looked up when
    // needed, so one that is gone is never reached.
    std::unordered_map<const Control*, std::vector<const Control*>> named_;
    bool announcePending_ = false;
    QString announced_;
};

// The name a screen reader reads for a row of a table's column: the table's whole line
// ("الدرجة 05، الأساسي 5450، الصافي 5559.50"), the same in every column, made when the reader asks for it
// (naming every row of the ladder's three columns on each change of the ladder cost more at start-up than the
// rows' own entries); a null string for a list that is no table's column, whose rows are read as their own
// texts.
QString AccessibleRowName(const Control& list, int row);

// Installs the interfaces through which the program's windows and controls are read. Once, after the
// application object exists.
void InstallAccessibleInterfaces();

// Where announcements go: to the screen reader by default; a test listens instead.
using Announcer = std::function<void(QWidget& source, const QString& text)>;
// Returns the one it replaces.
Announcer SetAnnouncer(Announcer announcer);

// A list's selection set from code: the row is chosen and shown, and only a list that has the focus moves
// its current row, so that a screen reader hears nothing from lists the user is not in.
void SelectListRow(RowList& list, int row);
// The list got the focus: its current row becomes the selected one and is told to the screen reader, which
// would otherwise say only the list.
void ListFocused(RowList& list);

}  // namespace zanbarud
