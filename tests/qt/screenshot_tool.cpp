// Opens the program's windows on the real widgets, walks through them as a user would and saves a picture
// of each state: for looking at the layout (clipped Arabic, overlaps) on a display or under Xvfb.
//
//   qt_screenshots OUTPUT_FOLDER

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "platform/fakes.hpp"
#include "qt/qt_application.hpp"
#include "qt/qt_binding.hpp"
#include "qt/qt_row_list.hpp"
#include "qt/qt_services.hpp"
#include "ui/form1.hpp"
#include "ui/program.hpp"

namespace {

using namespace zanbarud;

void Spin(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

class Walk {
  public:
    Walk(const QString& folder) : folder_(folder), fakes_(DateTime{2026, 12, 22, 10, 15, 5, 0}) {
        program_.Start();
        binding_.Sync();
        Spin(1200);
    }

    void Save(const Window& window, const QString& name) {
        QWidget* widget = binding_.WidgetOf(window);
        if (widget == nullptr || !widget->isVisible()) {
            std::fprintf(stderr, "not shown: %s\n", qPrintable(name));
            return;
        }
        const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
        widget->grab().save(path);
        std::printf("%s\n", qPrintable(path));
        ReportClipped(*widget);
    }

    // Labels and buttons whose text does not fit them as drawn, for the layout's authors.
    static void ReportClipped(const QWidget& window) {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&window) || label->text().isEmpty()) continue;
            const QFontMetrics metrics(label->font());
            const QRect needed = label->wordWrap()
                                     ? metrics.boundingRect(QRect(0, 0, label->width() - 2, 100000),
                                                            Qt::TextWordWrap, label->text())
                                     : metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, label->text());
            if (needed.width() > label->width() || needed.height() > label->height() + 1) {
                std::fprintf(stderr, "clipped: %s.%s has %dx%d px, needs %dx%d\n",
                             qPrintable(window.objectName()), qPrintable(label->objectName()), label->width(),
                             label->height(), needed.width(), needed.height());
            }
        }
        const QRect client = window.rect();
        for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(&window) || child->objectName().isEmpty()) continue;
            const QRect area = child->geometry();
            // Out of view on purpose (a panel waiting at the left) is not cut; a part past the bottom is.
            if (area.bottom() > client.bottom() && area.top() < client.bottom()) {
                std::fprintf(stderr, "cut by the window's bottom: %s.%s (bottom %d px, client %d px)\n",
                             qPrintable(window.objectName()), qPrintable(child->objectName()),
                             area.bottom() + 1, client.height());
            }
        }
    }

    QWidget* WidgetOf(Window& window, const char* control) {
        Control* found = window.Find(control);
        return found ? binding_.WidgetOf(*found) : nullptr;
    }

    void Click(Window& window, const char* control, int settle = 700) {
        if (QWidget* widget = WidgetOf(window, control)) {
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
        } else {
            std::fprintf(stderr, "no widget: %s\n", control);
        }
        Spin(settle);
    }

    void Hover(Window& window, const char* control) {
        if (QWidget* widget = WidgetOf(window, control)) QTest::mouseMove(widget, widget->rect().center());
        Spin(100);
    }

    void ClickRow(Window& window, const char* control, int row, int settle = 500) {
        auto* list = qobject_cast<RowList*>(WidgetOf(window, control));
        if (list == nullptr || row >= list->count()) {
            std::fprintf(stderr, "no row %d of %s\n", row, control);
            return;
        }
        QTest::mouseClick(list, Qt::LeftButton, {}, list->RowRect(row).center());
        Spin(settle);
    }

    Window* Find(const char* name) {
        for (Window* window : app_.Windows()) {
            if (window->Name() == name && window->Visible()) return window;
        }
        return nullptr;
    }

    void Run() {
        Form1& form1 = program_.MainWindow();
        Save(form1, QStringLiteral("form1"));
        SaveTableMenu(form1, "List3(1)", QStringLiteral("form1_ladder_menu"));
        // The hover frames: over an icon of the right-hand panel, then over a panel button.
        Hover(form1, "Image5");
        Hover(form1, "Option1(0)");
        Save(form1, QStringLiteral("form1_hover"));
        if (QWidget* top = binding_.WidgetOf(form1)) QTest::mouseMove(top, QPoint(300, 200));
        Spin(100);
        const char* panels[] = {"form1_mandate",  "form1_settlement", "form1_pension",    "form1_addition",
                                "form1_gratuity", "form1_overtime",   "form1_percentage", "form1_leave"};
        for (int i = 0; i < Form1::kPanelCount; ++i) {
            Click(form1, IndexedName("Option1", i).c_str());
            Save(form1, QString::fromLatin1(panels[i]));
        }
        Click(form1, "Option1(3)");
        // A health scale, whose rank has allowance notes, and the drawer opened over the panels.
        ClickRow(form1, "Combo3", 2);
        Click(form1, "Image2(1)", 1200);
        Save(form1, QStringLiteral("form1_notes"));
        Click(form1, "Image2(0)");
        // A teacher at the second level: the teacher level dialog.
        ClickRow(form1, "Combo3", 1);
        ClickRow(form1, "Combo2", 1);
        Save(form1, QStringLiteral("form1_teacher"));
        Click(form1, "Command2");
        if (Window* form5 = Find("Form5")) {
            Save(*form5, QStringLiteral("form5_teacher_level"));
            Click(*form5, "Command2");
        }
        // The career window from the sixth rank's step 5: twenty years, a promotion in year 6, service
        // enough for a pension; then the search by the same basic salary.
        ClickRow(form1, "Combo3", 0);
        ClickRow(form1, "Combo2", 5);
        ClickRow(form1, "List3(0)", 4);
        program_.MainWindow().OpenWindow("Form6");
        if (Window* form6 = Find("Form6")) {
            // The drop-downs are chosen in the model: their popups are the platform's own.
            for (const auto& [combo, row] :
                 {std::pair{"Combo1", 19}, {"Combo2", 15}, {"Combo4", 5}, {"Combo5", 6}})
                static_cast<ListControl*>(form6->Find(combo))->ClickItem(row);
            Spin(100);
            Click(*form6, "Command1");
            Save(*form6, QStringLiteral("form6_career"));
            SaveTableMenu(*form6, "List2(1)", QStringLiteral("form6_table_menu"));
            Click(*form6, "Option1(1)");
            static_cast<TextBox*>(form6->Find("Text2"))->SetText("40");
            Spin(100);
            Save(*form6, QStringLiteral("form6_search"));
            form6->RequestClose();
            Spin(200);
        }
        Click(form1, "Command4");
        Save(form1, QStringLiteral("form1_narrow"));
        Click(form1, "Command4");

        Click(form1, "Image4");
        if (Window* form2 = Find("Form2")) {
            Save(*form2, QStringLiteral("form2_about"));
            Click(*form2, "Image3");
        }
        Click(form1, "Label30");
        if (Window* form3 = Find("Form3")) {
            Save(*form3, QStringLiteral("form3_misc"));
            form3->RequestClose();
            Spin(200);
        }
        Click(form1, "Label31");
        if (Window* form4 = Find("Form4")) {
            Save(*form4, QStringLiteral("form4_incentives"));
            form4->RequestClose();
            Spin(200);
        }
        Save(form1, QStringLiteral("form1_back"));
        SaveQuestion(form1);

        // Zoomed by the keys, as a user zooms: Ctrl+= twice is 150 %, twice more 200 %, Ctrl+0 back to 100 %.
        Zoom(form1, Qt::Key_Equal, 2);
        Save(form1, QStringLiteral("form1_zoom150"));
        Click(form1, "Label30");
        if (Window* form3 = Find("Form3")) {
            Save(*form3, QStringLiteral("form3_misc_zoom150"));
            form3->RequestClose();
            Spin(200);
        }
        Zoom(form1, Qt::Key_Equal, 2);
        Save(form1, QStringLiteral("form1_zoom200"));
        Zoom(form1, Qt::Key_0, 1);
    }

    void Zoom(Window& window, Qt::Key key, int times) {
        QWidget* top = binding_.WidgetOf(window);
        if (top == nullptr) return;
        top->activateWindow();
        if (!QTest::qWaitForWindowActive(top))
            std::fprintf(stderr, "not active: %s\n", window.Name().c_str());
        Spin(100);
        for (int i = 0; i < times; ++i) QTest::keyClick(top, key, Qt::ControlModifier);
        Spin(700);
    }

    // A table's context menu, opened as a right click on the control opens it, then closed unchosen.
    void SaveTableMenu(Window& window, const char* control, const QString& name) {
        auto* list = qobject_cast<RowList*>(WidgetOf(window, control));
        if (list == nullptr) {
            std::fprintf(stderr, "no list: %s\n", control);
            return;
        }
        emit list->customContextMenuRequested(QPoint(list->width() / 2, 20));
        Spin(300);
        auto* menu = list->findChild<QMenu*>(QStringLiteral("TableMenu"));
        if (menu == nullptr || !menu->isVisible()) {
            std::fprintf(stderr, "not shown: the menu of %s\n", control);
            return;
        }
        const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
        menu->grab().save(path);
        std::printf("%s\n", qPrintable(path));
        menu->close();
        Spin(100);
    }

    // The print icon's question as the desktop's message box asks it, with Qt's Arabic buttons: the walk's
    // own boxes are the recording fakes, so the question they recorded is asked again on the real box.
    void SaveQuestion(Form1& form1) {
        fakes_.messages.QueueAnswer(false);
        Click(form1, "Image5");
        if (fakes_.messages.Shown().empty()) {
            std::fprintf(stderr, "not shown: the print question\n");
            return;
        }
        const QString path = QDir(folder_).filePath(QStringLiteral("message_question.png"));
        QTimer::singleShot(700, [path] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->grab().save(path);
                std::printf("%s\n", qPrintable(path));
                box->close();
            }
        });
        QtMessageBox messages;
        messages.Show(fakes_.messages.Shown().back().request);
    }

  private:
    QString folder_;
    Application app_;
    FakeServices fakes_;
    QtBinding binding_{app_};
    Program program_{app_, fakes_.services};
};

}  // namespace

int main(int argc, char** argv) {
    PrepareApplication();
    QApplication application(argc, argv);
    ConfigureApplication(application);
    // qt_screenshots --crop IN X Y W H SCALE OUT: an enlarged part of a picture, for a close look.
    if (argc == 9 && QString::fromLatin1(argv[1]) == QLatin1String("--crop")) {
        const QImage image(QString::fromLocal8Bit(argv[2]));
        const QImage part =
            image.copy(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
        const int scale = std::atoi(argv[7]);
        return part.scaled(part.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                       .save(QString::fromLocal8Bit(argv[8]))
                   ? 0
                   : 1;
    }
    // qt_screenshots --print OUT.pdf: the ladder of rank six of the general civil service, printed as the
    // print icon prints it, into a PDF file.
    if (argc == 3 && QString::fromLatin1(argv[1]) == QLatin1String("--print")) {
        Application app;
        FakeServices fakes(DateTime{2026, 12, 22, 10, 15, 5, 0});
        QtPrinter printer(QString::fromLocal8Bit(argv[2]));
        Services services{fakes.clock, fakes.calendar, fakes.messages, fakes.clipboard,
                          printer,     fakes.shell,    fakes.beeper};
        QtBinding binding(app);
        Program program(app, services);
        program.Start();
        program.MainWindow().FindAs<ListBox>("Combo2")->ClickItem(5);
        fakes.messages.QueueAnswer(true);
        program.MainWindow().Find("Image5")->Click();
        return fakes.messages.Shown().size() == 1 ? 0 : 1;
    }
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    Walk walk(folder);
    walk.Run();
    return 0;
}
