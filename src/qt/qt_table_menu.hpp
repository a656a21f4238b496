#pragma once

#include "qt/qt_print_module.hpp"

namespace zanbarud {

class ControlBinder;
struct PrintedPage;

// Gives a table's columns their context menu (ui/table_menu: which tables take one, its commands and their
// texts): the preview and the PDF file are Qt's dialogs on the page the table's window prints, the other
// commands the window's own. Opening the menu is no gesture of the window: it selects no row and runs no
// handler, and the printer icon keeps its question.
void AttachTableMenu(ControlBinder& binder);

// A modal preview of the page under `title`, over `parent`, made by the print module `printing` (loaded on
// the first preview). What follows is the printer icon's when its print button does not reach paper; without
// the module the user is told there is no preview.
void PreviewPage(const PrintedPage& page, const QString& title, QWidget* parent,
                 const PrintModule* printing = LoadPrintModule());

}  // namespace zanbarud
