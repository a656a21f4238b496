#include "qt/qt_ladder_menu.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <functional>
#include <optional>
#include <vector>

#include "qt/qt_binders.hpp"
#include "qt/qt_modal.hpp"
#include "qt/qt_pdf_file.hpp"
#include "qt/qt_print_module.hpp"
#include "qt/qt_print_page.hpp"
#include "qt/qt_text.hpp"
#include "ui/accessible_names.hpp"
#include "ui/form1.hpp"
#include "ui/form6.hpp"

namespace zanbarud {
namespace {

constexpr const char* kPreviewCommand = "معاينة قبل الطباعة";
constexpr const char* kPdfCommand = "حفظ كملف PDF";
constexpr const char* kCopyCommand = "نسخ السلم";
constexpr const char* kCareerCommand = "المسار الوظيفي والبحث بالراتب";
constexpr const char* kCopyTableCommand = "نسخ الجدول";

// What a table's menu works on: the page its window prints, the copy of its table, and for the ladder the
// career window beside it. Found again from the control when a command is chosen.
struct TableCommands {
    std::function<PrintedPage()> page;
    std::function<void()> copy;
    bool opensCareer = false;
};

std::optional<TableCommands> CommandsOf(Control& control) {
    Window& window = control.OwnerWindow();
    if (auto* form1 = dynamic_cast<Form1*>(&window)) {
        return TableCommands{[form1] { return form1->LadderPage(); }, [form1] { form1->CopyLadder(); }, true};
    }
    if (auto* form6 = dynamic_cast<Form6*>(&window)) {
        return TableCommands{[form6] { return form6->PageInView(); }, [form6] { form6->CopyTableInView(); },
                             false};
    }
    return std::nullopt;
}

void SavePdfChosenByUser(const PrintedPage& page, QWidget* parent) {
    const QString file = AskPdfFile(parent);
    if (file.isEmpty()) return;
    if (!SavePagePdf(PageTexts(page), file)) ShowPdfSaveFailed(parent, file);
}

void ShowMenu(ControlBinder& binder, QListWidget& list, const QPoint& at) {
    // Like any gesture, not while a handler or a box runs, nor on a column the user cannot reach.
    if (!binder.Accepts()) return;
    Control* control = binder.GetControl();
    if (control == nullptr || !CommandsOf(*control)) return;
    auto* menu = new QMenu(&list);
    menu->setObjectName(QStringLiteral("LadderMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The commands find the window again when chosen: the menu lives on after the event that opened it.
    const auto commands = [&binder]() -> std::optional<TableCommands> {
        Control* c = binder.GetControl();
        return c != nullptr && binder.Accepts() ? CommandsOf(*c) : std::nullopt;
    };
    QWidget* parent = list.window();
    QObject::connect(menu->addAction(QString::fromUtf8(kPreviewCommand)), &QAction::triggered, &list,
                     [commands, parent] {
                         if (const auto c = commands()) PreviewPage(c->page(), parent);
                     });
    QObject::connect(menu->addAction(QString::fromUtf8(kPdfCommand)), &QAction::triggered, &list,
                     [commands, parent] {
                         if (const auto c = commands()) SavePdfChosenByUser(c->page(), parent);
                     });
    const bool ladder = CommandsOf(*control)->opensCareer;
    QObject::connect(menu->addAction(QString::fromUtf8(ladder ? kCopyCommand : kCopyTableCommand)),
                     &QAction::triggered, &list, [commands] {
                         if (const auto c = commands()) c->copy();
                     });
    if (ladder) {
        menu->addSeparator();
        QObject::connect(menu->addAction(QString::fromUtf8(kCareerCommand)), &QAction::triggered, &list,
                         [&binder] {
                             Control* c = binder.GetControl();
                             if (c != nullptr && binder.Accepts()) c->OwnerWindow().OpenWindow("Form6");
                         });
    }
    menu->popup(list.viewport()->mapToGlobal(at));
}

}  // namespace

void AttachLadderMenu(ControlBinder& binder) {
    const Control* control = binder.GetControl();
    auto* list = qobject_cast<QListWidget*>(binder.Widget());
    if (control == nullptr || list == nullptr) return;
    const bool ladder = dynamic_cast<const Form1*>(&control->OwnerWindow()) != nullptr &&
                        !AccessibleTableColumns(*control).empty();
    // The career window's two tables: the rows of the projection and the matches of the search.
    const bool careerTable = dynamic_cast<const Form6*>(&control->OwnerWindow()) != nullptr &&
                             (control->Name().starts_with("List2(") || control->Name().starts_with("List3("));
    if (!ladder && !careerTable) return;
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested, list,
                     [&binder, list](const QPoint& at) { ShowMenu(binder, *list, at); });
}

void PreviewPage(const PrintedPage& page, QWidget* parent) {
    const PrintModule* printing = LoadPrintModule();
    if (printing == nullptr) return;
    const std::vector<PageText> texts = PageTexts(page);
    ModalScope scope;
    printing->previewPage(parent, QString::fromUtf8(kPreviewCommand),
                          [&texts](QPainter& painter) { PaintPageTexts(painter, texts); });
}

}  // namespace zanbarud
