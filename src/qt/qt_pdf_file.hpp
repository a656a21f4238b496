#pragma once

#include <QString>
#include <string_view>
#include <vector>

#include "qt/qt_print_page.hpp"

class QWidget;

namespace zanbarud {

// Asks the user for the PDF file a page holding `subject` (a PrintedPage's) is saved into, in a modal file
// dialog over `parent` whose title names it. The dialog adds ".pdf" to a name without it before it checks
// whether the file exists, so that its question before replacing a file is about the file that would be
// replaced. Empty when the user cancels.
QString AskPdfFile(QWidget* parent, std::string_view subject);

// Writes the texts into the PDF file, an A4 page for each of their sheets, whole or not at all: the page goes
// into a temporary file beside it, which takes the file's place only once complete. False when it cannot be
// written; a file that was there is then left as it was.
bool SavePagePdf(const std::vector<PageText>& texts, const QString& file);

// Tells the user, in a modal box over `parent`, that the file could not be saved.
void ShowPdfSaveFailed(QWidget* parent, const QString& file);

// Asks for the file and writes the texts of a page holding `subject` into it, saying so when it cannot be
// written; nothing when the user cancels.
void OfferPdfFile(const std::vector<PageText>& texts, std::string_view subject, QWidget* parent);

}  // namespace zanbarud
