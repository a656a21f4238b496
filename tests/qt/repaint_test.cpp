#include <QApplication>
#include <QLabel>
#include <map>

#include "program_fixture.hpp"
#include "qt/qt_row_list.hpp"

namespace zanbarud::testing {
namespace {

// Counts the paint events each watched widget receives.
class PaintCounter : public QObject {
  public:
    void Watch(QWidget* widget) {
        widget->installEventFilter(this);
        paints_[widget] = 0;
    }
    int Paints(QWidget* widget) const { return paints_.at(widget); }
    void Reset() {
        for (auto& entry : paints_) entry.second = 0;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_[static_cast<QWidget*>(watched)];
        return QObject::eventFilter(watched, event);
    }

  private:
    std::map<QWidget*, int> paints_;
};

TEST_F(ProgramTest, ALabelWithANewTextIsPaintedOnceNotAgainForItsOwnLayout) {
    QWidget* window = binding.WidgetOf(Main());
    ASSERT_NE(window, nullptr);
    std::vector<QLabel*> labels;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Qt draws a focusable label (a figure cell) through a text document of its own.
        if (label->isVisible() && label->focusPolicy() != Qt::NoFocus) labels.push_back(label);
    }
    ASSERT_FALSE(labels.empty()) << "no focusable label in the main window";
    PaintCounter counter;
    for (QLabel* label : labels) {
        counter.Watch(label);
        label->setText(label->text() + QLatin1Char(' '));
    }
    Spin(100);
    for (QLabel* label : labels) EXPECT_EQ(counter.Paints(label), 1) << label->text().toStdString();
}

TEST_F(ProgramTest, TheWindowTakingOrLosingTheFocusRepaintsNoListRow) {
    // The rows look the same in an active and an inactive window (the selected step stays marked), so a
    // change of the window's activation paints none of them again.
    QWidget* window = binding.WidgetOf(Main());
    ASSERT_NE(window, nullptr);
    Spin(50);
    PaintCounter counter;
    std::vector<RowList*> lists;
    for (RowList* list : window->findChildren<RowList*>()) {
        if (!list->isVisible()) continue;
        ASSERT_TRUE(list->palette().isEqual(QPalette::Active, QPalette::Inactive))
            << "a list fades when inactive";
        lists.push_back(list);
        counter.Watch(list->viewport());
    }
    ASSERT_GE(lists.size(), 6u);
    for (const QEvent::Type change : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
        QEvent event(change);
        QApplication::sendEvent(window, &event);
        Spin(50);
        for (RowList* list : lists) {
            EXPECT_EQ(counter.Paints(list->viewport()), 0)
                << list->objectName().toStdString() << " " << change;
        }
        counter.Reset();
    }
}

}  // namespace
}  // namespace zanbarud::testing
