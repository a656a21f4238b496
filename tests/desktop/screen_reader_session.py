"""What a screen reader finds and hears in the running program, through AT-SPI.

Walks the accessible tree of the program's main window and fails on a shown control without a name, a name
that is only a figure, or a role other than the one a screen reader needs; then plays a session by keys
(Tab to the rank list, arrow to the sixth rank, Tab to the ladder, arrow to step 05) and checks the focus
and announcement events a screen reader is sent at each step. Every wait has its deadline.
"""

import argparse
import faulthandler
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

MAIN_CAPTION = "برنامج زنبرود 4.1"
ICONS = ["إنهاء", "طباعة", "الحاسبة", "حول", "آخر إصدار من البرنامج"]
LINKS = ["المزيد .....", "الحوافز المقررة"]
SELECTORS = ["الانتدابات", "الاستحقاق", "التقاعد", "حساب نسبة", "نهاية الخدمة", "خارج دوام", "إضافة وحسم",
             "تعويض الإجازة"]
COMBOS = ["حدد أيام الغياب، 0", "نسبة بدل الغلاء، 15%"]
# Roles whose objects a user reaches or reads: each needs a name. A panel only lays controls out.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_LABEL, pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG,
}
# Roles a control of these windows must never show as: an icon as a filler, a selector as a check box.
WRONG_ROLES = {pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID}
ONLY_FIGURE = re.compile(r"^[\s\d.,،%+\-]*\d[\s\d.,،%+\-]*$")

RANK = "المرتبة السادسة"
FIRST_ROW = "الدرجة 01، الأساسي 4390، الصافي 4594.90"
ROW_05 = "الدرجة 05، الأساسي 5450، الصافي 5559.50"
NET_05 = "الصافي 5559.5"

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def pump(seconds, until=None):
    """Runs the event loop for up to `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until is not None and until():
            return True
        time.sleep(0.02)
    return until() if until is not None else True


def find_application(pid, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    for k in range(app.childCount):
                        frame = app.getChildAtIndex(k)
                        if frame is not None and MAIN_CAPTION in (frame.name or ""):
                            return app, frame
            except Exception:  # an application going away while it is listed
                pass
        time.sleep(0.2)
    return None, None


def actions(obj):
    try:
        action = obj.queryAction()
        return [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        return []


def walk(obj, found, path=""):
    state = obj.getState()
    if not state.contains(pyatspi.STATE_SHOWING):
        return
    role = obj.getRole()
    name = obj.name or ""
    where = f"{path}/{obj.getRoleName()}[{name}]"
    found.append((role, name, obj))
    if role in NAMED_ROLES and not name.strip():
        fail(f"shown {obj.getRoleName()} without a name: {where}")
    if ONLY_FIGURE.match(name):
        fail(f"a name that is only a figure: {where}")
    if "\t" in name:
        fail(f"a raw row read instead of its headings: {where}")
    if role in WRONG_ROLES and role != pyatspi.ROLE_PANEL and name.strip():
        fail(f"a named control without a role: {where}")
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            walk(child, found, where)


def shown_named(frame, name):
    found = []
    collect(frame, found)
    return any(found_name == name for _, found_name in found)


def collect(obj, found):
    """The (role, name) of every shown object below `obj`, with no checks."""
    if not obj.getState().contains(pyatspi.STATE_SHOWING):
        return
    found.append((obj.getRole(), obj.name or ""))
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            collect(child, found)


def check_tree(frame):
    if frame.getRole() != pyatspi.ROLE_FRAME:
        fail(f"the main window is a {frame.getRoleName()}, not a frame")
    found = []
    walk(frame, found)
    by_name = {}
    for role, name, obj in found:
        by_name.setdefault(name, []).append((role, obj))

    def expect(name, role, press=False):
        matches = [obj for r, obj in by_name.get(name, []) if r == role]
        if not matches:
            roles = [obj.getRoleName() for _, obj in by_name.get(name, [])]
            fail(f"no {role} named {name!r} (found as {roles})")
            return
        if press and "Press" not in actions(matches[0]):
            fail(f"{name!r} has no press action: {actions(matches[0])}")

    for icon in ICONS:
        expect(icon, pyatspi.ROLE_PUSH_BUTTON, press=True)
    for link in LINKS:
        expect(link, pyatspi.ROLE_LINK, press=True)
    for selector in SELECTORS:
        expect(selector, pyatspi.ROLE_RADIO_BUTTON, press=True)
    for combo in COMBOS:
        expect(combo, pyatspi.ROLE_COMBO_BOX)
    for heading in ["القطاع", "السلم", "المرتبة", "الدرجة", "الأساسي", "الصافي"]:
        expect(heading, pyatspi.ROLE_LIST)
    expect("الصافي 1969.75", pyatspi.ROLE_LABEL)
    expect("الأساسي 1725", pyatspi.ROLE_LABEL)
    lists = [obj for role, _, obj in found if role == pyatspi.ROLE_LIST]
    if len(lists) != 6:
        fail(f"{len(lists)} lists shown instead of the six a user sees: {[o.name for o in lists]}")
    print(f"tree: {len(found)} shown objects read", flush=True)


class Heard:
    """The focus and announcement events of the program, in the order sent."""

    def __init__(self, pid):
        self.pid = pid
        self.events = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:focused",
                                               "object:announcement")

    def on_event(self, event):
        try:
            if event.host_application is None or event.host_application.get_process_id() != self.pid:
                return
            if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
                return
            text = event.any_data if isinstance(event.any_data, str) else ""
            self.events.append((event.type, event.source.name or "", event.source.getRole(), text))
        except Exception as error:  # a source gone before it is read
            self.events.append(("error", str(error), None, ""))

    def focused(self, since):
        names = [name for kind, name, _, _ in self.events[since:] if kind.startswith("object:state-changed")]
        return names[-1] if names else None


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, timeout=10)


def tab_until(heard, wanted, back=False, most=80):
    """Presses Tab (Shift+Tab) until the focus lands where `wanted` says; what was said there, or None."""
    for _ in range(most):
        start = len(heard.events)
        key("shift+Tab" if back else "Tab")
        pump(1.0, lambda: heard.focused(start) is not None)
        # A list is focused first, then its current entry.
        pump(0.2)
        said = heard.focused(start)
        if said is not None and wanted(said):
            return said
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    args = parser.parse_args()

    # Where the session waits, should it never get what it waits for before the outer time limit.
    faulthandler.dump_traceback_later(50)
    heard = Heard(args.pid)
    app, frame = find_application(args.pid, 30)
    if frame is None:
        print("FAIL: the program's main window never appeared in the accessible tree", flush=True)
        return 1
    print("found the main window", flush=True)
    # The calculator panel slides in after the window opens; its controls are in the tree once it is in.
    if not pump(20.0, lambda: shown_named(frame, COMBOS[0])):
        print(f"the panel holding {COMBOS[0]!r} did not come into view within 20 s", flush=True)
    check_tree(frame)

    window = subprocess.run(["xdotool", "search", "--pid", str(args.pid), "--name", "زنبرود"],
                            capture_output=True, text=True, timeout=10).stdout.split()
    if not window:
        print("FAIL: no X window of the program", flush=True)
        return 1
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], timeout=10)
    pump(1.0)

    # Tab to the rank list: the list, then its chosen entry.
    if tab_until(heard, lambda said: said == "المرتبة الاولى") is None:
        fail(f"Tab never reached the rank list; focus went to {[e[1] for e in heard.events[-12:]]}")
    # Arrow to the sixth rank: each key speaks the entry reached, and nothing else takes the focus.
    for _ in range(5):
        start = len(heard.events)
        key("Down")
        pump(2.0, lambda: heard.focused(start) is not None)
        pump(0.3)
        others = [e for e in heard.events[start:] if e[0].startswith("object:state-changed")
                  and e[2] != pyatspi.ROLE_LIST_ITEM]
        stray = [e[1] for e in heard.events[start:] if e[0].startswith("object:state-changed")
                 and e[1].startswith("الدرجة ")]
        if stray or others:
            fail(f"arrowing the rank list moved the focus elsewhere: {stray or [o[1] for o in others]}")
    if heard.focused(0) != RANK:
        fail(f"the rank heard is {heard.focused(0)!r}, not {RANK!r}")

    # Tab to the ladder: it speaks its current row with the headings.
    said = tab_until(heard, lambda said: said.startswith("الدرجة ") and "، الأساسي " in said)
    if said is None:
        fail(f"Tab never reached the ladder's rows; focus went to {[e[1] for e in heard.events[-70:]]}")
    elif said != FIRST_ROW:
        fail(f"tabbing to the ladder says {said!r}, not {FIRST_ROW!r}")
    # Arrow to step 05: the row, then its figures announced without the focus moving.
    start = len(heard.events)
    for _ in range(4):
        key("Down")
        pump(0.5)
    pump(3.0, lambda: any(e[0] == "object:announcement" and e[3].startswith(NET_05)
                          for e in heard.events[start:]))
    if heard.focused(start) != ROW_05:
        fail(f"step 05 is heard as {heard.focused(start)!r}, not {ROW_05!r}")
    announced = [e[3] for e in heard.events[start:] if e[0] == "object:announcement"]
    if not announced or not announced[-1].startswith(NET_05 + "، الأساسي 5450"):
        fail(f"the announcement is {announced!r}, not the net salary {NET_05!r} first")
    last = [i for i, e in enumerate(heard.events) if e[0].startswith("object:state-changed")][-1]
    if heard.events[last][1] != ROW_05:
        fail(f"the announcement took the focus to {heard.events[last][1]!r}")
    print(f"heard: focus {heard.focused(0)!r}; announced {announced[-1] if announced else None!r}", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
