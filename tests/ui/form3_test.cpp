#include "ui/form3.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "control_lookup.hpp"
#include "platform/amount_rows.hpp"
#include "platform/application.hpp"
#include "platform/fakes.hpp"
#include "typed_keys.hpp"

namespace zanbarud {
namespace {

class Form3Test : public ::testing::Test {
  protected:
    void SetUp() override {
        form.OnClosed = [this] { ++closed; };
        form.Show();
    }

    template <class T>
    T& Get(std::string_view name) {
        return testing::Require<T>(form, name);
    }
    std::string Text(std::string_view name) { return std::string(Get<Control>(name).DisplayText()); }

    // What a user can do: only on a control that takes input.
    void Pick(std::string_view list, int row) {
        ListBox& box = Get<ListBox>(list);
        ASSERT_TRUE(app.AcceptsInput(box)) << list;
        box.ClickItem(row);
    }
    // A click on the field (which selects its text), then each key through its filter.
    void Type(std::string_view field, std::string_view keys) {
        TextBox& box = Get<TextBox>(field);
        ASSERT_TRUE(app.AcceptsInput(box)) << field;
        box.Click();
        for (char key : keys) box.TypeKey(static_cast<unsigned char>(key));
    }
    // The postal employees' grade 37 (first step 2195, increment 135).
    void ChoosePostalGrade37() {
        Pick("listR1", 1);
        Pick("listR2", 0);
        Pick("listR3", 0);
    }

    FakeServices fakes;
    Application app;
    Form3 form{app, fakes.services};
    int closed = 0;
};

const char* const kDetailCells[] = {"Label2(0)", "Label2(1)", "Label2(2)", "Label2(15)",
                                    "Label2(3)", "Label2(4)", "Label2(7)", "Label2(14)"};

TEST_F(Form3Test, LayoutIsThatOfTheWindowDesign) {
    EXPECT_EQ(form.Width(), 9825);
    EXPECT_EQ(form.Height(), 6060);
    EXPECT_EQ(form.Left(), (Application::kDefaultScreenWidth - 9825) / 2);
    // The lists 120 twips inside the client area (the window less its 75-twip border) on the right and at
    // the bottom; the categories show all six rows, the sub-categories five, rows of 255 twips.
    testing::ExpectPlaces(form, {
                                    {"listR1", 6480, 120, 3150, 1620},
                                    {"listR2", 6480, 1815, 3150, 1365},
                                    {"listR3", 6480, 3255, 3150, 2610},
                                    {"listR4", 3960, 2640, 2415, 3225},
                                });
    EXPECT_EQ(Get<Control>("Image3").Left(), 960);
    EXPECT_EQ(Get<Control>("Image3").Top(), 5160);
    EXPECT_EQ(Get<Picture>("Image3").Image(), "back");
    EXPECT_FALSE(Get<Control>("Label3").Visible());
    EXPECT_FALSE(Get<Control>("Shape6").Visible());
    // Every field and cell lies inside its container.
    for (const Control* c : form.Controls()) {
        if (c->Container() == nullptr) continue;
        SCOPED_TRACE(c->Name());
        EXPECT_GE(c->Left(), 0);
        EXPECT_GE(c->Top(), 0);
        EXPECT_LE(c->Left() + c->Width(), c->Container()->Width());
        EXPECT_LE(c->Top() + c->Height(), c->Container()->Height());
    }
}

// The fixed rewards' rows keep their spaces (the script prints them as written); the list shows their amounts
// as a column, each row's amount being its reward.
TEST_F(Form3Test, TheRewardsListShowsEachRowsAmountAsAColumn) {
    const auto& rewards = Get<ListBox>("listR3");
    EXPECT_TRUE(rewards.AmountColumn());
    for (const int sub : {0, 1}) {
        Pick("listR2", sub);
        ASSERT_GT(rewards.ListCount(), 8);
        for (int i = 0; i < rewards.ListCount(); ++i) {
            SCOPED_TRACE(rewards.List(i));
            const std::optional<AmountRow> row = SplitAmountRow(rewards.List(i));
            ASSERT_TRUE(row.has_value());
            EXPECT_EQ(row->amount, std::to_string(rewards.ItemData(i)));
            EXPECT_NE(row->label.back(), ' ');
        }
    }
    for (const char* list : {"listR1", "listR2", "listR4"}) EXPECT_FALSE(Get<ListBox>(list).AmountColumn());
}

TEST_F(Form3Test, OpensOnTheFirstImamWithHisRewardAsBasicSalary) {
    EXPECT_EQ(Get<ListBox>("listR1").ListCount(), 6);
    EXPECT_EQ(Text("listR1"), "متفرقات");
    EXPECT_EQ(Text("listR2"), "الأئمة والمؤذنين");
    EXPECT_EQ(Text("listR3").rfind("إمام جامع (أ)", 0), 0u) << Text("listR3");
    EXPECT_EQ(form.Caption(), "متفرقات  الأئمة والمؤذنين");
    EXPECT_EQ(Get<ListBox>("listR4").ListCount(), 0);
    EXPECT_EQ(Text("TextHsab(0)"), "3970");
    EXPECT_EQ(Text("Label2(20)"), "397");
    EXPECT_EQ(Text("TextHsab(11)"), "4367");
    EXPECT_EQ(Text("Label3"), "3970");
    for (const char* cell : kDetailCells) EXPECT_EQ(Text(cell), "0") << cell;
}

TEST_F(Form3Test, PostalGrade37ListsItsStepsAndShowsTheChosenOne) {
    ChoosePostalGrade37();
    EXPECT_EQ(form.Caption(), "البريد السعودي والتامينات الاجتماعية  موظفين");
    const ListBox& steps = Get<ListBox>("listR4");
    ASSERT_EQ(steps.ListCount(), 17);
    EXPECT_EQ(steps.List(0), "01\t2195");
    EXPECT_EQ(steps.List(1), "02\t2330");
    EXPECT_EQ(steps.List(16), "17\t4355");
    // Step 1 is chosen by the cascade.
    EXPECT_EQ(Text("Label2(1)"), "2195");
    EXPECT_EQ(Text("TextHsab(0)"), "2195");

    Pick("listR4", 1);
    const std::pair<const char*, const char*> shown[] = {
        {"Label2(0)", "2"},   {"Label2(1)", "2330"}, {"Label2(2)", "135"}, {"Label2(15)", "400"},
        {"Label2(3)", "150"}, {"Label2(4)", "0"},    {"Label2(7)", "0"},   {"Label2(14)", "0"},
    };
    for (const auto& [cell, text] : shown) EXPECT_EQ(Text(cell), text) << cell;
    EXPECT_EQ(Text("TextHsab(0)"), "2330");
    EXPECT_EQ(Text("Label3"), "2195");
    EXPECT_EQ(Text("Label2(20)"), "233");
    EXPECT_EQ(Text("TextHsab(11)"), "2563");
}

TEST_F(Form3Test, FixedRewardAfterAScaleEntryClearsTheStepsAndTakesTheReward) {
    ChoosePostalGrade37();
    Pick("listR4", 3);
    Pick("listR1", 0);
    Pick("listR3", 2);  // إمام مسجد (أ), 2590 a month
    EXPECT_EQ(Get<ListBox>("listR4").ListCount(), 0);
    for (const char* cell : kDetailCells) EXPECT_EQ(Text(cell), "0") << cell;
    EXPECT_EQ(Text("TextHsab(0)"), "2590");
    EXPECT_EQ(Text("Label3"), "2590");
    EXPECT_EQ(Text("TextHsab(11)"), "2849");
}

// Each row starts from the opening (basic and first-step reference 3970) or from postal grade 37 step 1
// (2195 and 2195), types into the fields in order, and reads the settled panel.
TEST_F(Form3Test, PercentagePanelSettlesOnTheRefreshedAmounts) {
    struct Case {
        const char* what;
        bool postal;
        std::vector<std::pair<const char*, const char*>> typed;
        std::vector<std::pair<const char*, const char*>> shown;
    };
    const Case cases[] = {
        {"5 % of the first step 2195 raises the net by 109.75",
         true,
         {{"TextHsab(1)", "5"}},
         {{"TextHsab(8)", "109.75"}, {"Label2(20)", "219.5"}, {"TextHsab(11)", "2524.25"}}},
        {"1 % of a typed 2062.5 rounds half to even",
         false,
         {{"TextHsab(0)", "2062.5"}, {"TextHsab(2)", "1"}},
         {{"TextHsab(7)", "20.62"}, {"Label2(20)", "206.25"}, {"TextHsab(11)", "2289.37"}}},
        {"allowance follows a typed basic salary",
         false,
         {{"TextHsab(0)", "6000"}},
         {{"Label2(20)", "600"}, {"TextHsab(11)", "6600"}}},
        {"deductions and fixed amounts",
         false,
         {{"TextHsab(5)", "100"}, {"TextHsab(3)", "2"}, {"TextHsab(4)", "1"}, {"TextHsab(6)", "50"}},
         {{"TextHsab(9)", "79.4"}, {"TextHsab(10)", "39.7"}, {"TextHsab(11)", "4297.9"}}},
        {"every amount at once",
         true,
         {{"TextHsab(1)", "5"},
          {"TextHsab(2)", "10"},
          {"TextHsab(5)", "100"},
          {"TextHsab(3)", "2"},
          {"TextHsab(4)", "1"},
          {"TextHsab(6)", "50"}},
         {{"TextHsab(8)", "109.75"},
          {"TextHsab(7)", "219.5"},
          {"TextHsab(9)", "43.9"},
          {"TextHsab(10)", "21.95"},
          {"TextHsab(11)", "2727.9"}}},
        {"a field emptied reads 0",
         false,
         {{"TextHsab(0)", ""}},
         {{"Label2(20)", "0"}, {"TextHsab(11)", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeServices fakes2;
        Application app2;
        Form3 fresh(app2, fakes2.services);
        fresh.Show();
        auto box = [&](const char* name) -> TextBox& { return *fresh.FindAs<TextBox>(name); };
        if (c.postal) {
            fresh.FindAs<ListBox>("listR1")->ClickItem(1);
        }
        for (const auto& [name, keys] : c.typed) {
            TextBox& b = box(name);
            b.Click();
            if (std::string_view(keys).empty()) b.TypeKey(kKeyBackspace);
            for (const char* k = keys; *k != '\0'; ++k) b.TypeKey(*k);
        }
        for (const auto& [name, text] : c.shown) {
            EXPECT_EQ(fresh.Find(name)->DisplayText(), text) << name;
        }
    }
}

TEST_F(Form3Test, PastedTextReadsAsItsLeadingNumber) {
    Get<TextBox>("TextHsab(0)").UserSetText("abc");
    EXPECT_EQ(Text("TextHsab(11)"), "0");
    Get<TextBox>("TextHsab(0)").UserSetText("1000.5.7");
    EXPECT_EQ(Text("Label2(20)"), "100.05");
    EXPECT_EQ(Text("TextHsab(11)"), "1100.55");
}

// Another entry whose step has the same basic salary but another first step must not leave the first-step
// amounts of the previous entry behind.
TEST_F(Form3Test, NewFirstStepUnderTheSameBasicSalaryRecomputes) {
    Pick("listR1", 1);
    Pick("listR3", 1);   // postal grade 38, first step 2680
    Pick("listR4", 10);  // step 11: 4230
    Type("TextHsab(1)", "10");
    EXPECT_EQ(Text("TextHsab(8)"), "268");
    Pick("listR3", 4);  // grade 41, whose first step is 4230 too
    ASSERT_EQ(Text("TextHsab(0)"), "4230");
    EXPECT_EQ(Text("Label3"), "4230");
    EXPECT_EQ(Text("TextHsab(8)"), "423");
    EXPECT_EQ(Text("TextHsab(11)"), "5076");
}

TEST_F(Form3Test, FieldsFilterKeysAndSelectAllOnClick) {
    TextBox& basic = Get<TextBox>("TextHsab(0)");
    basic.Click();
    EXPECT_EQ(basic.SelStart(), 0);
    EXPECT_EQ(basic.SelLength(), 4);

    testing::ExpectTypedKeys(form, fakes.beeper,
                             {
                                 {"TextHsab(0)", {'1', 'a', '2'}, "12", 1},
                                 {"TextHsab(1)", {'3', '.', '5'}, "3.5", 0},
                                 // an Arabic keyboard's three and separator
                                 {"TextHsab(2)", {0x0663, 0x066B, '7'}, "3.7", 0},
                                 {"TextHsab(5)", {'9', '9', kKeyBackspace}, "9", 0},
                                 {"TextHsab(6)", {'-', ',', kKeyEnter, 3 /* Ctrl+C */}, "0", 4},
                                 {"TextHsab(11)", {'5', 'x'}, nullptr, 1},  // locked: filtered, never changed
                             },
                             [](TextBox& box) { box.Click(); });
}

TEST_F(Form3Test, HoverFrameCoversTheBackButtonUntilThePointerLeaves) {
    Shape& frame = Get<Shape>("Shape6");
    const Control& back = Get<Control>("Image3");
    EXPECT_EQ(frame.BorderColor(), (Rgb{255, 255, 0}));
    EXPECT_EQ(frame.BorderWidth(), 2);
    EXPECT_EQ(frame.DrawMode(), kDrawModeMergeNotPen);
    Get<Control>("Image3").MouseMove();
    EXPECT_TRUE(frame.Visible());
    EXPECT_EQ(frame.Left(), back.Left());
    EXPECT_EQ(frame.Top(), back.Top());
    EXPECT_EQ(frame.Width(), back.Width());
    EXPECT_EQ(frame.Height(), back.Height());
    form.MouseMove();
    EXPECT_FALSE(frame.Visible());
}

TEST_F(Form3Test, BackButtonAndCloseBoxBothUnloadAndReportTheClose) {
    Get<Control>("Image3").Click();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(closed, 1);

    form.Show();
    Pick("listR1", 2);
    EXPECT_TRUE(form.RequestClose());
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(closed, 2);
    // A new opening starts again from the load step.
    form.Show();
    EXPECT_EQ(Get<ListBox>("listR1").ListIndex(), 0);
    EXPECT_EQ(Get<ListBox>("listR1").ListCount(), 6);
    EXPECT_EQ(Text("TextHsab(0)"), "3970");
}

}  // namespace
}  // namespace zanbarud
