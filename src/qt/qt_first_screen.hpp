#pragma once

class QString;
class QWidget;

namespace zanbarud {

// For measuring start-up against a fair floor: writes every text `window` shows now, one line each, so that
// a plain Qt program can paint the same texts in the same faces, sizes and places. The first line is
// "window<TAB>WIDTH<TAB>HEIGHT"; each further line is
// "X<TAB>Y<TAB>WIDTH<TAB>HEIGHT<TAB>FAMILY<TAB>PIXEL SIZE<TAB>BOLD<TAB>TEXT" in the window's pixels, with
// tabs and line breaks of the text written as \t, \r and \n and a backslash as \\. A list gives one line
// per row in view. Returns false when the file cannot be written.
bool WriteFirstScreen(const QWidget& window, const QString& path);

}  // namespace zanbarud
