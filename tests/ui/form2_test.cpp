#include "ui/form2.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "control_lookup.hpp"
#include "notes/about_texts.hpp"
#include "notes/build_settings.hpp"
#include "platform/application.hpp"
#include "platform/fakes.hpp"

namespace zanbarud {
namespace {

class Form2Test : public ::testing::Test {
  protected:
    void SetUp() override {
        owner.Move(1200, 600, 15000, 10500);
        owner.Show();
        form.OnClosed = [this] { ++closed; };
        owner.Hide();
        form.Show();
    }

    template <class T>
    T& Get(std::string_view name) {
        return testing::Require<T>(form, name);
    }
    void UserClick(std::string_view name) {
        Control& control = Get<Control>(name);
        ASSERT_TRUE(app.AcceptsInput(control)) << name;
        control.Click();
    }

    FakeServices fakes;
    Application app;
    Window owner{app, "Form1"};
    Form2 form{app, fakes.services, owner};
    int closed = 0;
};

// Wherever the window system has put the owner since, the next opening centres on that place.
TEST_F(Form2Test, ReopenedCentredWhereTheOwnerWasPlaced) {
    form.Unload();
    owner.Show();
    owner.PlacedAt(450, 3300);
    owner.Hide();
    form.Show();
    EXPECT_EQ(form.Left(), 450 + (15000 - 6105) / 2.0);
    EXPECT_EQ(form.Top(), 3300 + (10500 - 4470) / 2.0);
}

TEST_F(Form2Test, BorderlessWindowCentredOnItsOwner) {
    EXPECT_EQ(form.Width(), 6105);
    EXPECT_EQ(form.Height(), 4470);
    EXPECT_EQ(form.Left(), 1200 + (15000 - 6105) / 2.0);
    EXPECT_EQ(form.Top(), 600 + (10500 - 4470) / 2.0);
    EXPECT_EQ(form.Caption(), "");
    EXPECT_FALSE(form.ControlBox());
    EXPECT_EQ(form.BackColor(), (Rgb{226, 238, 252}));
    EXPECT_EQ(form.Owner(), &owner);
    for (const Control* c : form.Controls()) {
        SCOPED_TRACE(c->Name());
        EXPECT_GE(c->Left(), 0);
        EXPECT_LE(c->Left() + c->Width(), form.Width());
        EXPECT_LE(c->Top() + c->Height(), form.Height());
    }
}

TEST_F(Form2Test, TextsAndColours) {
    struct Case {
        const char* label;
        std::string text;
        Rgb colour;
    };
    const Case cases[] = {
        {"Label7", "زنبرود 4.1", {0, 0, 255}},
        {"Label2",
         "هذا هو الإصدار 4.0 لبرنامج زنبرود\r\n"
         "نأمل موافاتنا بالملاحظات والاقتراحات لتداركها في الإصدارات المقبلة بإذن الله\r\n" +
             std::string(CreditText),
         {0, 0, 255}},
        {"Label11", std::string(CreditText), {0, 64, 0}},
        {"Label4", std::string(kAboutScalesNote), {0, 0, 255}},
        {"Label38",
         "الشكر والتقدير\r\nلكل من ساهم في هذا العمل برأي أو اقتراح أو تعديل\r\n"
         "ليظهر البرنامج بهذه الدقة ويتحقق هذا التميز والنجاح",
         {0, 0, 128}},
        {"Label5", "آخر تحديث لهذه النسخة في :  1430/03/20هـ ", {255, 255, 255}},
        {"Label8", "اضغط هنا للحصول على آخر إصدار من البرنامج", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Get<Label>(c.label).Caption(), c.text);
        EXPECT_EQ(Get<Label>(c.label).ForeColor(), c.colour);
    }
    EXPECT_EQ(Get<Label>("Label5").BackColor(), (Rgb{26, 118, 208}));
    EXPECT_EQ(Get<Label>("Label38").TextAlignment(), Alignment::Center);
}

TEST_F(Form2Test, ButtonsAndLinksOpenTheirSettings) {
    struct Case {
        const char* control;
        std::string_view address;
        std::string_view tooltip;
    };
    const Case cases[] = {
        {"Image1", ForumAddress, ""},
        {"Image2", ForumAddress, ForumTitle},
        {"Image4", EducationOfficeAddress, EducationOfficeTitle},
        {"Image5", FeedbackAddress, "أرسل ملاحظاتك"},
        {"Label11", FeedbackAddress, ""},
        {"Image7", LatestVersionAddress, "آخر إصدار من البرنامج "},
        {"Label8", LatestVersionAddress, "آخر إصدار من البرنامج "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const std::size_t before = fakes.shell.Opened().size();
        UserClick(c.control);
        ASSERT_EQ(fakes.shell.Opened().size(), before + 1);
        EXPECT_EQ(fakes.shell.Opened().back(), c.address);
        EXPECT_EQ(Get<Control>(c.control).ToolTip(), c.tooltip);
    }
    EXPECT_EQ(fakes.shell.CalculatorStarts(), 0);
    EXPECT_EQ(FeedbackAddress.rfind("mailto:", 0), 0u);
    EXPECT_TRUE(form.Visible());
}

TEST_F(Form2Test, HoverFramesPictureButtonsAndHighlightsLinks) {
    Shape& frame = Get<Shape>("Shape6");
    EXPECT_FALSE(frame.Visible());
    EXPECT_EQ(frame.BorderColor(), (Rgb{255, 255, 0}));
    EXPECT_EQ(frame.BorderWidth(), 2);
    EXPECT_EQ(frame.DrawMode(), kDrawModeMergeNotPen);
    for (const char* name : {"Image2", "Image3", "Image4", "Image5", "Image7"}) {
        SCOPED_TRACE(name);
        const Control& button = Get<Control>(name);
        Get<Control>(name).MouseMove();
        EXPECT_TRUE(frame.Visible());
        EXPECT_EQ(frame.Left(), button.Left());
        EXPECT_EQ(frame.Top(), button.Top());
        EXPECT_EQ(frame.Width(), button.Width());
        EXPECT_EQ(frame.Height(), button.Height());
        form.MouseMove();
        EXPECT_FALSE(frame.Visible());
    }
    Get<Control>("Image1").MouseMove();
    EXPECT_FALSE(frame.Visible());

    for (const char* name : {"Label8", "Label11"}) {
        SCOPED_TRACE(name);
        Label& link = Get<Label>(name);
        link.MouseMove();
        EXPECT_TRUE(link.GetFont().underline);
        EXPECT_EQ(link.ForeColor(), (Rgb{0, 0, 192}));
        form.MouseMove();
        EXPECT_FALSE(link.GetFont().underline);
        EXPECT_EQ(link.ForeColor(), (Rgb{0, 0, 0}));
    }
}

TEST_F(Form2Test, PointerOverLabel2ResetsTheLinksButKeepsTheFrame) {
    Get<Control>("Image5").MouseMove();
    Get<Label>("Label8").MouseMove();
    Get<Label>("Label11").MouseMove();
    Get<Label>("Label2").MouseMove();
    for (const char* name : {"Label8", "Label11"}) {
        EXPECT_FALSE(Get<Label>(name).GetFont().underline) << name;
        EXPECT_EQ(Get<Label>(name).ForeColor(), (Rgb{0, 0, 0})) << name;
    }
    EXPECT_TRUE(Get<Shape>("Shape6").Visible());
}

TEST_F(Form2Test, OnlyTheBackButtonLeavesTheWindow) {
    EXPECT_FALSE(form.RequestClose());
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(closed, 0);
    UserClick("Image3");
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Get<Control>("Image3").ToolTip(), "رجـــوع");
    EXPECT_TRUE(fakes.shell.Opened().empty());
}

}  // namespace
}  // namespace zanbarud
