#pragma once

class QWidget;

namespace zanbarud {

class ControlBinder;
struct PrintedPage;

// The context menu of the ladder's columns List3(0), List3(1) and List3(2) of the main window:
// "معاينة قبل الطباعة" previews the page the printer icon prints, "حفظ كملف PDF" writes that page into a PDF
// file the user names, "نسخ السلم" puts the whole ladder with its headings on the clipboard as a table.
// The page is the window's own (Form1::LadderPage), drawn as the printer draws it. Opening the menu is no
// gesture of the window: it selects no row and runs no handler, and the printer icon keeps its question.
// The career window's tables (Form6's List2 and List3 columns) take the same menu for the page in view,
// without the career command, and copy with "نسخ الجدول".
void AttachLadderMenu(ControlBinder& binder);

// A modal preview of the page, over `parent`.
void PreviewPage(const PrintedPage& page, QWidget* parent);

}  // namespace zanbarud
