// The push buttons draw their captions from their fit's layout: on the same pixels as a QPushButton of the
// same caption, face, colours, size and state, in the window as on its own.

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <memory>
#include <string>

#include "program_fixture.hpp"

namespace zanbarud::testing {
namespace {

// A plain QPushButton in `button`'s parent, at its place, of its caption, face, colours and state.
std::unique_ptr<QPushButton> Twin(const QPushButton& button) {
    auto twin = std::make_unique<QPushButton>(button.parentWidget());
    twin->setAutoDefault(false);
    twin->setDefault(button.isDefault());
    twin->setCheckable(button.isCheckable());
    twin->setChecked(button.isChecked());
    twin->setEnabled(button.isEnabled());
    twin->setText(button.text());
    twin->setFont(button.font());
    twin->setPalette(button.palette());
    twin->setGeometry(button.geometry());
    // Last: the changes above let a held button go.
    twin->setDown(button.isDown());
    return twin;
}

// The button's place as its window draws it, as the screen and the screenshots show it (a painter set to the
// window's direction), and the button drawn alone into an image (a painter of no direction).
struct Drawing {
    QImage inWindow;
    QImage alone;
    bool operator==(const Drawing&) const = default;
};

Drawing Drawn(QWidget& widget) {
    QWidget* window = widget.window();
    QImage alone(widget.size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::magenta);
    widget.render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
    return {window->grab(QRect(widget.mapTo(window, QPoint(0, 0)), widget.size())).toImage(), alone};
}

// The same drawn with a QPushButton in the button's stead.
Drawing DrawnAsQPushButton(QPushButton& button) {
    const std::unique_ptr<QPushButton> twin = Twin(button);
    button.hide();
    twin->show();
    const Drawing drawing = Drawn(*twin);
    twin->hide();
    button.show();
    return drawing;
}

std::vector<QPushButton*> CaptionedButtons(QWidget& window) {
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isVisible() && !button->text().isEmpty()) buttons.push_back(button);
    }
    return buttons;
}

TEST_F(ProgramTest, PushButtonsDrawTheirCaptionsOnTheSamePixelsAsQPushButton) {
    QWidget* window = binding.WidgetOf(Main());
    ASSERT_NE(window, nullptr);
    const std::vector<QPushButton*> buttons = CaptionedButtons(*window);
    // The panel buttons, the narrow layout's ">>" (a text of no direction of its own in a right-to-left
    // window) and the teachers' button, which is disabled at start.
    EXPECT_GE(buttons.size(), 10u);
    for (QPushButton* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString() + " \"" + button->text().toStdString() + "\"");
        const bool enabled = button->isEnabled();
        // Each as it stands, then held down, then disabled (a disabled one enabled).
        for (const char* state : {"as it stands", "held down", "enabled or disabled"}) {
            SCOPED_TRACE(state);
            if (state[0] == 'h') button->setDown(true);
            if (state[0] == 'e') button->setEnabled(!enabled);
            EXPECT_EQ(Drawn(*button), DrawnAsQPushButton(*button));
            button->setDown(false);
            button->setEnabled(enabled);
        }
    }
}

// The fit chooses a face at each zoom, and the layout it made for that face is what is drawn.
TEST_F(ProgramTest, PushButtonsFitToTheZoomAndStillDrawAsQPushButton) {
    QWidget* window = binding.WidgetOf(Main());
    ASSERT_NE(window, nullptr);
    for (const int percent : {125, 150, 200, 100}) {
        SCOPED_TRACE(percent);
        app.SetZoomPercent(percent);
        Spin(50);
        for (QPushButton* button : CaptionedButtons(*window)) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_EQ(Drawn(*button), DrawnAsQPushButton(*button));
        }
    }
}

}  // namespace
}  // namespace zanbarud::testing
