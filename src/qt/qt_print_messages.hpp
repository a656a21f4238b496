#pragma once

#include <string_view>
#include <vector>

#include "qt/qt_print_page.hpp"
#include "ui/print_follow_up.hpp"

class QString;
class QWidget;

namespace zanbarud {

// The boxes that say why a page did not reach the printer, the preview or its file: a modal warning over
// `parent`, under the program's title, read right to left.
void ShowPrintWarning(QWidget* parent, const QString& text);

// What the user meets once the texts of a page holding `subject` went to the printer or to the preview by
// `route` (the decision is FollowUpOf's): the warning it names, then the page offered as a PDF file.
void ShowPrintFollowUp(PrintRoute route, PrintOutcome outcome, const std::vector<PageText>& texts,
                       std::string_view subject, QWidget* parent);

}  // namespace zanbarud
