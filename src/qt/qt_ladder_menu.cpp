#include "qt/qt_ladder_menu.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <vector>

#include "qt/qt_binders.hpp"
#include "qt/qt_modal.hpp"
#include "qt/qt_pdf_file.hpp"
#include "qt/qt_print_page.hpp"
#include "qt/qt_text.hpp"
#include "ui/accessible_names.hpp"
#include "ui/form1.hpp"

namespace zanbarud {
namespace {

constexpr const char* kPreviewCommand = "معاينة قبل الطباعة";
constexpr const char* kPdfCommand = "حفظ كملف PDF";
constexpr const char* kCopyCommand = "نسخ السلم";
constexpr const char* kCareerCommand = "المسار الوظيفي والبحث بالراتب";

void SavePdfChosenByUser(const Form1& form, QWidget* parent) {
    const QString file = AskPdfFile(parent);
    if (file.isEmpty()) return;
    if (!SaveLadderPdf(form, file)) ShowPdfSaveFailed(parent, file);
}

void ShowMenu(ControlBinder& binder, QListWidget& list, const QPoint& at) {
    // Like any gesture, not while a handler or a box runs, nor on a column the user cannot reach.
    if (!binder.Accepts()) return;
    auto* menu = new QMenu(&list);
    menu->setObjectName(QStringLiteral("LadderMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The commands find the window again when chosen: the menu lives on after the event that opened it.
    const auto form = [&binder]() -> Form1* {
        const Control* control = binder.GetControl();
        return control != nullptr && binder.Accepts() ? dynamic_cast<Form1*>(&control->OwnerWindow())
                                                      : nullptr;
    };
    QWidget* parent = list.window();
    QObject::connect(menu->addAction(QString::fromUtf8(kPreviewCommand)), &QAction::triggered, &list,
                     [form, parent] {
                         if (const Form1* f = form()) PreviewLadderPage(*f, parent);
                     });
    QObject::connect(menu->addAction(QString::fromUtf8(kPdfCommand)), &QAction::triggered, &list,
                     [form, parent] {
                         if (const Form1* f = form()) SavePdfChosenByUser(*f, parent);
                     });
    QObject::connect(menu->addAction(QString::fromUtf8(kCopyCommand)), &QAction::triggered, &list, [form] {
        if (Form1* f = form()) f->CopyLadder();
    });
    menu->addSeparator();
    QObject::connect(menu->addAction(QString::fromUtf8(kCareerCommand)), &QAction::triggered, &list,
                     [&binder] {
                         Control* control = binder.GetControl();
                         if (control != nullptr && binder.Accepts())
                             control->OwnerWindow().OpenWindow("Form6");
                     });
    menu->popup(list.viewport()->mapToGlobal(at));
}

}  // namespace

void AttachLadderMenu(ControlBinder& binder) {
    const Control* control = binder.GetControl();
    auto* list = qobject_cast<QListWidget*>(binder.Widget());
    if (control == nullptr || list == nullptr) return;
    if (dynamic_cast<const Form1*>(&control->OwnerWindow()) == nullptr) return;
    if (AccessibleTableColumns(*control).empty()) return;
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested, list,
                     [&binder, list](const QPoint& at) { ShowMenu(binder, *list, at); });
}

void PreviewLadderPage(const Form1& form, QWidget* parent) {
    const std::vector<PageText> texts = PageTexts(form.LadderPage());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("zanbarud"));
    PreparePageLayout(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString::fromUtf8(kPreviewCommand));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&texts](QPrinter* target) { PrintPageTexts(*target, texts); });
    ModalScope scope;
    dialog.exec();
}

bool SaveLadderPdf(const Form1& form, const QString& file) {
    return SavePagePdf(PageTexts(form.LadderPage()), file);
}

}  // namespace zanbarud
