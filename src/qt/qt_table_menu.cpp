/*
 * Opens a command menu over a table's row list and runs what is chosen there. AttachTableMenu
 * connects the list's context menu signal to ShowMenu, which builds a new menu at each accepted
 * request. A chosen preview or PDF command lays out the page through PageTexts, and other commands
 * go to RunTableCommand. Accepts() is asked both on opening and on choosing, because the menu
 * stays open after ShowMenu has returned.
 */
#include "qt/qt_table_menu.hpp"

#include <QAction>
#include <QMenu>
#include <vector>

#include "qt/qt_binders.hpp"
#include "qt/qt_modal.hpp"
#include "qt/qt_pdf_file.hpp"
#include "qt/qt_print_messages.hpp"
#include "qt/qt_print_module.hpp"
#include "qt/qt_print_page.hpp"
#include "qt/qt_row_list.hpp"
#include "qt/qt_text.hpp"
#include "ui/table_menu.hpp"

namespace zanbarud {
namespace {

void SavePdf(const PrintedPage& page, QWidget* parent) {
    OfferPdfFile(PageTexts(page), page.subject, parent);
}

void ShowMenu(ControlBinder& binder, RowList& list, const QPoint& at) {
    // Like any gesture, not while a handler or a box runs, nor on a column the user cannot reach.
    if (!binder.Accepts()) return;
    Control* control = binder.GetControl();
    if (control == nullptr || TableMenu(*control).empty()) return;
    // On the heap because popup() returns at once; the menu deletes itself when closed, or goes
    // with the list that is its parent.
    auto* menu = new QMenu(&list);
    menu->setObjectName(QStringLiteral("TableMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QWidget* parent = list.window();
    for (const TableMenuItem& item : TableMenu(*control)) {
        if (item.separatorBefore) menu->addSeparator();
        // The command finds the control again when chosen: the menu lives on after the event that opened it.
        QObject::connect(menu->addAction(ToQString(item.text)), &QAction::triggered, &list,
                         [&binder, item, parent] {
                             // The item is captured by copy, since the loop and its items are gone
                             // by the time this runs.
                             Control* c = binder.GetControl();
                             if (c == nullptr || !binder.Accepts()) return;
                             switch (item.command) {
                                 case TableCommand::Preview:
                                     PreviewPage(TableMenuPage(*c), ToQString(item.text), parent);
                                     break;
                                 case TableCommand::SavePdf:
                                     SavePdf(TableMenuPage(*c), parent);
                                     break;
                                 default:
                                     RunTableCommand(*c, item.command);
                                     break;
                             }
                         });
    }
    menu->popup(list.mapToGlobal(at));
}

}  // namespace

void AttachTableMenu(ControlBinder& binder) {
    const Control* control = binder.GetControl();
    auto* list = qobject_cast<RowList*>(binder.Widget());
    // Without a control, a RowList or a command, the widget's context menu policy stays as it was.
    if (control == nullptr || list == nullptr || TableMenu(*control).empty()) return;
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested, list,
                     [&binder, list](const QPoint& at) { ShowMenu(binder, *list, at); });
}

void PreviewPage(const PrintedPage& page, const QString& title, QWidget* parent,
                 const PrintModule* printing) {
    const std::vector<PageText> texts = PageTexts(page);
    // A null printing keeps this value, so the follow-up below handles that case as well.
    PrintOutcome outcome = PrintOutcome::NoPrintModule;
    if (printing != nullptr) {
        // The scope ends with the preview, before ShowPrintFollowUp runs.
        ModalScope scope;
        outcome = printing->previewPage(parent, title,
                                        [&texts](QPainter& painter) { PaintPageTexts(painter, texts); });
    }
    ShowPrintFollowUp(PrintRoute::Preview, outcome, texts, page.subject, parent);
}

}  // namespace zanbarud
