#include "ui/accessible_roles.hpp"

#include <gtest/gtest.h>

#include <string>

#include "every_window.hpp"
#include "form1_test_fixture.hpp"
#include "ui/accessible_announcement.hpp"
#include "ui/accessible_names.hpp"

namespace zanbarud::testing {
namespace {

class AccessibleRolesTest : public Form1Test {
  protected:
    AccessibleRole Role(std::string_view control) { return AccessibleRoleOf(Get<Control>(control)); }
    std::string Spoken(std::string_view control) { return AccessibleSpoken(Get<Control>(control)); }
};

TEST_F(AccessibleRolesTest, EachControlHasTheRoleAScreenReaderExpects) {
    struct Row {
        const char* control;
        AccessibleRole role;
    };
    const Row rows[] = {
        // The icons are pressed, so they are buttons; the two underlined captions are links.
        {"Image3", AccessibleRole::PushButton},
        {"Image5", AccessibleRole::PushButton},
        {"Image4", AccessibleRole::PushButton},
        {"Label30", AccessibleRole::Link},
        {"Label31", AccessibleRole::Link},
        // One of the eight panel selectors is chosen at a time.
        {"Option1(0)", AccessibleRole::RadioButton},
        {"Option1(7)", AccessibleRole::RadioButton},
        {"Combo2", AccessibleRole::List},
        {"List3(1)", AccessibleRole::List},
        {"Combo11", AccessibleRole::ComboBox},
        {"Text5", AccessibleRole::TextField},
        {"Check1", AccessibleRole::CheckBox},
        {"Command2", AccessibleRole::PushButton},
        // A value cell with a heading is a figure; the heading itself is text.
        {"Label2(7)", AccessibleRole::Figure},
        {"Label5", AccessibleRole::Figure},
        {"Label2(14)", AccessibleRole::Text},
        // Captioned frames are groups, the untitled one named by its selector too; the drawer only lays out.
        {"Frame5", AccessibleRole::Group},
        {"Frame16", AccessibleRole::Group},
        {"Frame9", AccessibleRole::Pane},
        // Drawn only.
        {"Shape6", AccessibleRole::None},
    };
    for (const Row& row : rows) EXPECT_EQ(Role(row.control), row.role) << row.control;
}

TEST_F(AccessibleRolesTest, ControlsNoOneSeesAreNotExposed) {
    struct Row {
        const char* control;
        bool exposed;
    };
    const Row rows[] = {
        // The ladder's store and selection lists and the rank parameters are hidden cells.
        {"List1", false},   {"List2", false},    {"Label1(1)", false}, {"Shape6", false},
        {"List3(0)", true}, {"Label2(7)", true}, {"Image5", true},     {"Option1(3)", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(AccessibleExposed(Get<Control>(row.control)), row.exposed) << row.control;
    // A cleared caption names nothing until it shows a text again.
    Label& heading = Get<Label>("Label2(14)");
    const std::string caption = heading.Caption();
    heading.SetCaption("  ");
    EXPECT_FALSE(AccessibleExposed(heading));
    heading.SetCaption(caption);
    EXPECT_TRUE(AccessibleExposed(heading));
}

TEST_F(AccessibleRolesTest, FiguresAndDropDownsAreSpokenWithTheirHeadingsAndValues) {
    Choose("Combo2", "المرتبة السادسة");
    ClickStep(5);
    struct Row {
        const char* control;
        const char* spoken;
        const char* value;
    };
    const Row rows[] = {
        {"Label2(7)", "الصافي 5559.5", "5559.5"},
        {"Label2(1)", "الأساسي 5450", "5450"},
        {"Label3(0)", "بدل انتداب داخلي 240", "240"},
        {"Combo11", "حدد أيام الغياب، 0", "0"},
        {"Combo12", "نسبة بدل الغلاء، 15%", "15%"},
        // A list says its name; its value is the chosen entry, a ladder column's the whole row.
        {"Combo2", "المرتبة", "المرتبة السادسة"},
        {"List3(2)", "الصافي", "الدرجة 05، الأساسي 5450، الصافي 5559.50"},
        // A button, a link and a heading say their names only.
        {"Image5", "طباعة", ""},
        {"Label30", "المزيد .....", ""},
        {"Label2(10)", "الأساسي", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Spoken(row.control), row.spoken) << row.control;
        EXPECT_EQ(AccessibleValue(Get<Control>(row.control)), row.value) << row.control;
    }
    // The cost-of-living switch shows only a percentage: its name says what it adds.
    EXPECT_EQ(Spoken("Check1"), "إضافة غلاء المعيشة " + Shown("Check1"));
}

TEST_F(AccessibleRolesTest, OnlyFiguresTakeTheFocusForBeingRead) {
    for (const char* figure : {"Label2(7)", "Label2(0)", "Label5", "Label36"}) {
        EXPECT_TRUE(AccessibleReadable(Get<Control>(figure))) << figure;
    }
    for (const char* other : {"Label2(10)", "Label30", "Image5", "List3(0)"}) {
        EXPECT_FALSE(AccessibleReadable(Get<Control>(other))) << other;
    }
}

TEST_F(AccessibleRolesTest, ANewStepIsAnnouncedNetSalaryFirst) {
    Choose("Combo2", "المرتبة السادسة");
    ClickStep(5);
    EXPECT_EQ(FiguresAnnouncement(form),
              "الصافي 5559.5، الأساسي 5450، الدرجة 5، قيمة الساعة 35.16، النقل 600، العلاوة 265، "
              "انتداب داخلي 240، التقاعد - 490.5، 15% غلاء معيشة 817.5، الصافي 15% غلاء معيشة 6377");
    // What a binding watches to announce: the step's figures, not the calculators' results.
    EXPECT_TRUE(IsAnnouncedFigure(Get<Control>("Label2(7)")));
    EXPECT_TRUE(IsAnnouncedFigure(Get<Control>("Label2(18)")));
    EXPECT_FALSE(IsAnnouncedFigure(Get<Control>("Label5")));
    EXPECT_FALSE(IsAnnouncedFigure(Get<Control>("Label2(10)")));
    ASSERT_FALSE(AnnouncedFigures(form).empty());
    EXPECT_EQ(AnnouncedFigures(form).front()->Name(), "Label2(7)");
}

TEST(AccessibleWindows, WindowsAreFramesOrDialogsNamedByTheirCaptionsOrTitles) {
    EveryWindow every;
    struct Row {
        const char* window;
        AccessibleRole role;
    };
    const Row rows[] = {
        {"Form1", AccessibleRole::Frame},  {"Form2", AccessibleRole::Frame},
        {"Form3", AccessibleRole::Frame},  {"Form4", AccessibleRole::Dialog},
        {"Form5", AccessibleRole::Dialog},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        const Window* window = every.Named(row.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(AccessibleRoleOf(*window), row.role);
        EXPECT_FALSE(AccessibleWindowName(*window).empty());
        // A caption is said as it shows, without its leading blank.
        if (!window->Caption().empty()) {
            EXPECT_NE(AccessibleWindowName(*window).front(), ' ');
        }
    }
    // The about window has no caption: it is named by its title line.
    const Window& about = *every.Named("Form2");
    EXPECT_TRUE(about.Caption().empty());
    EXPECT_EQ(AccessibleWindowName(about), "حول " + std::string(about.Find("Label7")->DisplayText()));
    // The miscellaneous step is announced net salary first too.
    const std::string misc = FiguresAnnouncement(*every.Named("Form3"));
    EXPECT_EQ(misc.rfind(AccessibleSpoken(*every.Named("Form3")->Find("Label2(7)")), 0), 0u) << misc;
}

TEST(AccessibleWindows, EveryExposedControlOfEveryWindowHasANameThatIsNotOnlyAFigure) {
    EveryWindow every;
    for (const Window* window : every.app.Windows()) {
        for (const Control* control : window->Controls()) {
            if (!AccessibleExposed(*control)) continue;
            const AccessibleRole role = AccessibleRoleOf(*control);
            const std::string name = AccessibleSpoken(*control);
            if (role == AccessibleRole::Pane) continue;
            EXPECT_FALSE(name.empty()) << window->Name() << "." << control->Name();
            bool words = false;
            for (const char c : name) words = words || static_cast<unsigned char>(c) >= 0x80;
            if (role != AccessibleRole::Text) {
                EXPECT_TRUE(words) << window->Name() << "." << control->Name() << ": " << name;
            }
        }
    }
}

}  // namespace
}  // namespace zanbarud::testing
