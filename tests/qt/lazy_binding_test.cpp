#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string>

#include "platform/controls.hpp"
#include "platform/window.hpp"
#include "qt/qt_binding.hpp"
#include "qt/qt_row_list.hpp"
#include "qt_fixture.hpp"

namespace zanbarud {
namespace {

using testing::QtTest;

// A window with the main window's kinds of container: one in view, one waiting past the left edge as a
// calculator panel waits for its slide (holding a frame of its own), one hidden, and one beyond the right
// edge of the window as it is first sized.
class PanelWindow : public Window {
  public:
    explicit PanelWindow(Application& app) : Window(app, "Panels") {
        Move(0, 0, 6075, 4575);  // a client area of 400 × 300 pixels
        shown.Move(150, 150, 2655, 1500);
        heading.Move(120, 300, 1200, 285);
        heading.SetCaption("الأساسي");

        waiting.Move(-2655, 1800, 2655, 2400);
        figure.Move(120, 300, 1200, 285);
        figure.SetCaption("قبل");
        under.Move(1400, 300, 1200, 285);
        under.SetCaption("تحت");
        over.Move(1400, 300, 1200, 285);
        over.SetCaption("فوق");
        days.Move(120, 700, 900, 1200);
        field.Move(1400, 700, 900, 285);
        inner.Move(1200, 1200, 1300, 900);
        innerLabel.Move(60, 300, 1000, 285);
        innerLabel.SetCaption("داخلي");

        hidden.Move(3000, 150, 2655, 1500);
        hidden.SetVisible(false);
        hiddenLabel.Move(120, 300, 1200, 285);
        hiddenLabel.SetCaption("مخفي");

        beyond.Move(6500, 150, 2000, 1000);
        beyondLabel.Move(120, 300, 1200, 285);
        beyondLabel.SetCaption("بعيد");
    }

    Frame shown{*this, "Frame5"};
    Label heading{*this, "Label2(0)", &shown};
    Frame waiting{*this, "Frame2"};
    Label figure{*this, "Label3(0)", &waiting};
    Label under{*this, "Label3(1)", &waiting};
    Label over{*this, "Label3(2)", &waiting};
    ListBox days{*this, "List4", &waiting};
    TextBox field{*this, "Text5", &waiting};
    Frame inner{*this, "Frame15", &waiting};
    Label innerLabel{*this, "Label6(28)", &inner};
    Frame hidden{*this, "Frame1"};
    Label hiddenLabel{*this, "Label1(0)", &hidden};
    Frame beyond{*this, "Frame12"};
    Label beyondLabel{*this, "Label2(18)", &beyond};
};

class LazyBindingTest : public QtTest {
  protected:
    LazyBindingTest() { window.Show(); }

    template <class T = QWidget>
    T* Widget(const char* name) {
        QWidget* top = binding.WidgetOf(window);
        return top ? top->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    }

    Application app;
    PanelWindow window{app};
    QtBinding binding{app};
};

TEST_F(LazyBindingTest, OnlyContainersInViewHaveTheirControlsMade) {
    struct Row {
        const char* name;
        bool made;
    };
    const Row rows[] = {
        // The containers shown have a widget, their moves are what is watched; a hidden one waits to be
        // shown.
        {"Frame5", true},    {"Frame2", true},      {"Frame1", false},    {"Frame12", true},
        {"Label2(0)", true}, {"Label3(0)", false},  {"List4", false},     {"Text5", false},
        {"Frame15", false},  {"Label6(28)", false}, {"Label1(0)", false}, {"Label2(18)", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Widget(row.name) != nullptr, row.made) << row.name;
    }
}

TEST_F(LazyBindingTest, SlidingPanelMakesEachControlAsItComesIntoView) {
    // The panel moves in from the left edge, its right-hand side first; a control gets its widget in the step
    // that brings any of it inside the window, a frame's controls once they are inside both.
    struct Step {
        double left;
        bool figure, under, days, field, inner, innerLabel;
    };
    const Step steps[] = {
        {-2655, false, false, false, false, false, false},
        {-2355, false, true, false, false, true, false},  // 20 pixels in view
        {-1200, true, true, false, true, true, true},
        {0, true, true, true, true, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.left);
        window.waiting.SetLeft(step.left);
        EXPECT_EQ(Widget("Label3(0)") != nullptr, step.figure);
        EXPECT_EQ(Widget("Label3(1)") != nullptr, step.under);
        EXPECT_EQ(Widget("Label3(2)") != nullptr, step.under);
        EXPECT_EQ(Widget("List4") != nullptr, step.days);
        EXPECT_EQ(Widget("Text5") != nullptr, step.field);
        EXPECT_EQ(Widget("Frame15") != nullptr, step.inner);
        EXPECT_EQ(Widget("Label6(28)") != nullptr, step.innerLabel);
    }
    // Out again and back: made once.
    QWidget* figure = Widget("Label3(0)");
    window.waiting.SetLeft(-2655);
    window.waiting.SetLeft(0);
    EXPECT_EQ(Widget("Label3(0)"), figure);
}

TEST_F(LazyBindingTest, ControlComingIntoViewShowsWhatItBecameWhileItWaited) {
    window.figure.SetCaption("5450");
    window.figure.SetForeColor({0, 0, 192});
    for (const char* day : {"01", "02", "03"}) window.days.AddItem(day);
    window.days.SetListIndex(1);
    window.field.SetText("12");
    window.under.BringToFront();  // now in front of the label it was created beneath
    window.innerLabel.SetCaption("محدث");
    ASSERT_EQ(Widget("Label3(0)"), nullptr);

    window.waiting.SetLeft(0);
    auto* figure = Widget<QLabel>("Label3(0)");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->text(), QString("5450"));
    EXPECT_EQ(figure->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(figure->geometry(), QRect(8, 20, 80, 19));
    EXPECT_EQ(figure->parentWidget(), Widget("Frame2"));
    EXPECT_TRUE(figure->isVisible());
    auto* days = Widget<RowList>("List4");
    ASSERT_NE(days, nullptr);
    ASSERT_EQ(days->count(), 3);
    EXPECT_EQ(zanbarud::testing::SelectedRow(*days), 1);
    ASSERT_NE(Widget<QLineEdit>("Text5"), nullptr);
    EXPECT_EQ(Widget<QLineEdit>("Text5")->text(), QString("12"));
    ASSERT_NE(Widget<QLabel>("Label6(28)"), nullptr);
    EXPECT_EQ(Widget<QLabel>("Label6(28)")->text(), QString::fromUtf8("محدث"));
    EXPECT_EQ(Widget("Label6(28)")->parentWidget(), Widget("Frame15"));
    // Stacked by the controls' order as it stands.
    const QPoint inside = Widget("Label3(1)")->geometry().center();
    EXPECT_EQ(Widget("Frame2")->childAt(inside), Widget("Label3(1)"));

    // From then on the widgets follow their controls.
    window.figure.SetCaption("5559.5");
    EXPECT_EQ(figure->text(), QString("5559.5"));
    window.days.AddItem("04");
    EXPECT_EQ(days->count(), 4);
}

TEST_F(LazyBindingTest, ControlMovedIntoViewOfItsPanelGetsItsWidget) {
    window.waiting.SetLeft(-1200);
    ASSERT_EQ(Widget("List4"), nullptr);
    window.days.SetLeft(1500);
    ASSERT_NE(Widget("List4"), nullptr);
    EXPECT_EQ(Widget("List4")->geometry().left(), 100);
}

TEST_F(LazyBindingTest, ContainerGetsItsControlsWhenShownOrWhenTheWindowGrowsOverIt) {
    window.hidden.SetVisible(true);
    ASSERT_NE(Widget<QLabel>("Label1(0)"), nullptr);
    EXPECT_EQ(Widget<QLabel>("Label1(0)")->text(), QString::fromUtf8("مخفي"));
    EXPECT_TRUE(Widget("Label1(0)")->isVisible());

    ASSERT_EQ(Widget("Label2(18)"), nullptr);
    window.SetWidth(10110);
    ASSERT_NE(Widget<QLabel>("Label2(18)"), nullptr);
    EXPECT_EQ(Widget<QLabel>("Label2(18)")->text(), QString::fromUtf8("بعيد"));
}

TEST_F(LazyBindingTest, AskingForTheWidgetOfAWaitingControlMakesIt) {
    QWidget* inner = binding.WidgetOf(window.innerLabel);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(inner)->text(), QString::fromUtf8("داخلي"));
    // Its containers, and what else they hold, with it.
    EXPECT_EQ(inner->parentWidget(), Widget("Frame15"));
    EXPECT_EQ(Widget("Frame15")->parentWidget(), Widget("Frame2"));
    EXPECT_NE(Widget("Label3(0)"), nullptr);
    EXPECT_EQ(Widget("Label2(18)"), nullptr);
}

TEST_F(LazyBindingTest, DestroyedWhileWaitingLeavesNothingBehind) {
    auto extra = std::make_unique<Label>(window, "Label3(9)", &window.waiting);
    extra->SetCaption("مؤقت");
    binding.Sync();
    extra.reset();
    window.waiting.SetLeft(0);
    EXPECT_NE(Widget("Label3(0)"), nullptr);
    EXPECT_EQ(Widget("Label3(9)"), nullptr);
}

// A label takes the face, size and wrapping that show its caption whenever it comes on the screen: visible
// from the start, shown later, or shown with its container.
class LabelFitTest : public QtTest {
  protected:
    // 20 pixels a line in the reading face's wrapping box is too little for its two lines (19 px each), 40
    // is enough; the control face's lines are 15 px.
    static constexpr const char* kTwoLines = "السبت - 1420/09/24\r\n12:00:00 ص";

    struct Row {
        const char* caption;
        double width;
        double height;
        const char* family;
        int pixelSize;
        bool wordWrap;
    };

    Application app;
    QtBinding binding{app};
};

TEST_F(LabelFitTest, CaptionGetsTheSameFaceHoweverTheLabelComesOnScreen) {
    const Row rows[] = {
        {"الأساسي", 1200, 240, "Noto Sans Arabic UI", 11, false},
        // Too long for one line of 26 pixels at 11 pixels: a pixel or two smaller.
        {"بدل طبيعة العمل", 400, 285, "Noto Sans Arabic UI", 9, false},
        {kTwoLines, 2010, 525, "Noto Sans Arabic UI", 11, true},
        {kTwoLines, 2010, 600, "Noto Naskh Arabic", 11, true},
    };
    enum class Path { Visible, ShownLater, ShownWithContainer };
    for (const Path path : {Path::Visible, Path::ShownLater, Path::ShownWithContainer}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.caption) + " path " + std::to_string(static_cast<int>(path)));
            Window window(app, "Fit");
            window.Move(0, 0, 6090, 4590);
            Frame frame(window, "Frame2");
            frame.Move(0, 0, 6000, 4000);
            Label label(window, "Label1", &frame);
            label.Move(120, 120, row.width, row.height);
            label.SetCaption(row.caption);
            if (path == Path::ShownLater) label.SetVisible(false);
            if (path == Path::ShownWithContainer) frame.SetVisible(false);
            window.Show();
            binding.Sync();
            if (path == Path::ShownLater) label.SetVisible(true);
            if (path == Path::ShownWithContainer) frame.SetVisible(true);
            auto* widget = qobject_cast<QLabel*>(binding.WidgetOf(label));
            ASSERT_NE(widget, nullptr);
            ASSERT_TRUE(widget->isVisible());
            EXPECT_EQ(widget->font().family().toStdString(), row.family);
            EXPECT_EQ(widget->font().pixelSize(), row.pixelSize);
            EXPECT_EQ(widget->wordWrap(), row.wordWrap);
            window.Hide();
        }
    }
}

TEST_F(LabelFitTest, CaptionChangedWhileHiddenIsFittedWhenShown) {
    Window window(app, "Fit");
    window.Move(0, 0, 6090, 4590);
    Label label(window, "Label1");
    label.Move(120, 120, 400, 285);
    label.SetCaption("قبل");
    CommandButton button(window, "Command1");
    button.Move(120, 600, 600, 375);
    button.SetCaption("موافق");
    window.Show();
    binding.Sync();
    auto* widget = qobject_cast<QLabel*>(binding.WidgetOf(label));
    auto* push = qobject_cast<QPushButton*>(binding.WidgetOf(button));
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(widget->font().pixelSize(), 11);
    EXPECT_EQ(push->font().pixelSize(), 11);

    label.SetVisible(false);
    label.SetCaption("بدل طبيعة العمل");
    button.SetVisible(false);
    button.SetCaption("تحسين المستوى للمعلمين");
    label.SetVisible(true);
    button.SetVisible(true);
    // Too wide even two pixels smaller: shown cut, and whole in its tooltip.
    EXPECT_TRUE(widget->text().startsWith(QString::fromUtf8("بدل")));
    EXPECT_EQ(widget->toolTip(), QString::fromUtf8("بدل طبيعة العمل"));
    EXPECT_EQ(widget->font().pixelSize(), 9);
    EXPECT_EQ(push->font().pixelSize(), 9);
    // And back to the full size for a caption that fits.
    label.SetCaption("قبل");
    button.SetCaption("موافق");
    EXPECT_EQ(widget->font().pixelSize(), 11);
    EXPECT_EQ(push->font().pixelSize(), 11);
    EXPECT_EQ(widget->text(), QString::fromUtf8("قبل"));
    EXPECT_TRUE(widget->toolTip().isEmpty());
}

}  // namespace
}  // namespace zanbarud
