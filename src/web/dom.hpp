#pragma once

#include <string>
#include <string_view>

namespace zanbarud::web {

// The gestures the page reports, by the codes runtime.js sends.
enum class Gesture : int {
    Click = 1,
    DblClick = 2,
    MouseMove = 3,
    ItemClick = 4,     // a = entry
    ItemDblClick = 5,  // a = entry
    Scroll = 6,        // a = first entry in view
    Key = 7,           // a = code point or key code, b = 1 for a letter with Ctrl alone, text = nothing
    SetText = 9,       // text = the whole new text (a paste, a cut, an input method)
    Choose = 10,       // a = entry of a drop-down
    Close = 11,        // the window's close box
    Tab = 12,          // a = 1 with Shift; the element id is the one holding the focus (0: none)
    Shortcut = 13,     // a = ShortcutKey, b = ShortcutModifier
    Copy = 14,         // Ctrl+C on a figure
    MenuCommand = 15,  // a = the chosen entry of the element's context menu, separators not counted
    Selection = 16,    // a = caret start, b = selection length, in code points
};

// Element ids are numbers the binding hands out; 0 is the page's desktop.
int NewElementId();

// The changes below reach the page in batches: Flush applies those made since the last one. The binding
// flushes when its call from the page returns, and before the page waits for the user or reads the DOM.
void Flush();

void MakeElement(int id, int parent, std::string_view tag, std::string_view className);
void DropElement(int id);
void SetStyle(int id, std::string_view property, std::string_view value);
void SetAttribute(int id, std::string_view name, std::string_view value);
void RemoveAttribute(int id, std::string_view name);
void SetClass(int id, std::string_view className, bool on);
void SetText(int id, std::string_view text);
// Left, top, width and height in CSS pixels.
void Place(int id, double left, double top, double width, double height);
// Wires the element's gestures of one kind of control ("label", "text", "list", …) to the module.
void Listen(int id, std::string_view kind);
void Focus(int id);
// The value and caret of a text field (positions in code points).
void SetFieldValue(int id, std::string_view text, int selStart, int selLength);
// Replaces the entries of a list or drop-down by these texts (one per line, LF-separated).
void SetEntries(int id, std::string_view joined, int count);
void AppendEntry(int id, std::string_view text);
void SelectEntry(int id, int index);
void ScrollToEntry(int id, int top, double rowPixels);
void SetChecked(int id, bool checked);

// A context menu of these commands (one per line, an empty line a separator) on the element, also opened by
// a long press; the chosen one comes back as a MenuCommand gesture of the element.
void AttachMenu(int id, std::string_view commands);

// Tells the page which elements of a window are its close box and its client area.
void JoinWindowParts(int window, int close, int client);

// The viewport's size in CSS pixels.
double ViewportWidth();
double ViewportHeight();

}  // namespace zanbarud::web
