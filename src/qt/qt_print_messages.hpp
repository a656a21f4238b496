#pragma once

class QString;
class QWidget;

namespace zanbarud {

// The boxes that say why a page did not reach the printer, the preview or its file: a modal warning over
// `parent`, under the program's title, read right to left.
void ShowPrintWarning(QWidget* parent, const QString& text);

// The printer would not take the page (the PDF file is offered next).
void ShowPrintFailed(QWidget* parent);

// The print module could not be loaded, so there is no preview.
void ShowPreviewUnavailable(QWidget* parent);

}  // namespace zanbarud
