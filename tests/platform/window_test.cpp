#include "platform/window.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/controls.hpp"

namespace zanbarud {
namespace {

// A main window with a container holding a button, and two modal dialogs.
struct Desktop {
    Application app;
    Window form1{app, "Form1"};
    Picture picture4{form1, "Picture4"};
    Frame frame2{form1, "Frame2", &picture4};
    CommandButton button{form1, "Command2", &frame2};
    Window form4{app, "Form4"};
    CommandButton form4Button{form4, "Command1"};
    Window form5{app, "Form5"};
    CommandButton form5Button{form5, "Command1"};
};

TEST(AcceptsInputTest, RulesOfReach) {
    struct Case {
        const char* what;
        void (*arrange)(Desktop&);
        bool mainButton;
        bool form4Button;
    };
    const Case cases[] = {
        {"plain main window", [](Desktop&) {}, true, false},
        {"disabled control", [](Desktop& d) { d.button.SetEnabled(false); }, false, false},
        {"invisible control", [](Desktop& d) { d.button.SetVisible(false); }, false, false},
        {"hidden container", [](Desktop& d) { d.frame2.SetVisible(false); }, false, false},
        {"hidden outer container", [](Desktop& d) { d.picture4.SetVisible(false); }, false, false},
        {"disabled container", [](Desktop& d) { d.frame2.SetEnabled(false); }, false, false},
        {"hidden window", [](Desktop& d) { d.form1.Hide(); }, false, false},
        {"modal window above", [](Desktop& d) { d.form4.Show(true); }, false, true},
        {"modeless window above", [](Desktop& d) { d.form4.Show(false); }, true, true},
        {"modal window closed again",
         [](Desktop& d) {
             d.form4.Show(true);
             d.form4.Hide();
         },
         true, false},
        {"second modal above the first",
         [](Desktop& d) {
             d.form4.Show(true);
             d.form5.Show(true);
         },
         false, false},
        {"second modal closed",
         [](Desktop& d) {
             d.form4.Show(true);
             d.form5.Show(true);
             d.form5.RequestClose();
         },
         false, true},
        {"modal window unloaded",
         [](Desktop& d) {
             d.form4.Show(true);
             d.form4.Unload();
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desktop d;
        d.form1.Show();
        c.arrange(d);
        EXPECT_EQ(d.app.AcceptsInput(d.button), c.mainButton);
        EXPECT_EQ(d.app.AcceptsInput(d.form4Button), c.form4Button);
    }
}

TEST(AcceptsInputTest, ModalWindowIsTheTopmostShownModalOne) {
    Desktop d;
    d.form1.Show();
    EXPECT_EQ(d.app.ModalWindow(), nullptr);
    d.form4.Show(true);
    EXPECT_EQ(d.app.ModalWindow(), &d.form4);
    d.form5.Show(true);
    EXPECT_EQ(d.app.ModalWindow(), &d.form5);
    d.form5.Hide();
    EXPECT_EQ(d.app.ModalWindow(), &d.form4);
    EXPECT_FALSE(d.app.AcceptsInput(d.form1));
    EXPECT_TRUE(d.app.AcceptsInput(d.form4));
}

TEST(WindowTest, ControlsFoundByNameAndListedInCreationOrder) {
    Application app;
    Window form(app, "Form1");
    Label label(form, "Label9");
    std::vector<Label*> cells;
    for (int i = 0; i < 12; ++i) cells.push_back(&form.Make<Label>(IndexedName("Label2", i)));
    TextBox box(form, "Text1");

    ASSERT_EQ(form.Controls().size(), 14u);
    EXPECT_EQ(form.Controls().front(), &label);
    EXPECT_EQ(form.Controls()[8], cells[7]);
    EXPECT_EQ(form.Controls().back(), &box);
    EXPECT_EQ(form.Find("Label2(7)"), cells[7]);
    EXPECT_EQ(form.FindAs<TextBox>("Text1"), &box);
    EXPECT_EQ(form.FindAs<TextBox>("Label9"), nullptr);
    EXPECT_EQ(form.Find("Label2"), nullptr);
    EXPECT_EQ(form.Find("label9"), nullptr);  // names are exact
}

TEST(WindowTest, ControlDestroyedBeforeItsWindowLeavesTheRegistry) {
    Application app;
    Window form(app, "Form2");
    {
        Label temporary(form, "Label7");
        EXPECT_NE(form.Find("Label7"), nullptr);
    }
    EXPECT_EQ(form.Find("Label7"), nullptr);
    EXPECT_TRUE(form.Controls().empty());
}

// Member controls leave in the reverse of their making, which the window's list is searched for first; any
// other order must leave the rest as they were made.
TEST(WindowTest, ControlsLeavingInAnyOrderLeaveTheRestInCreationOrder) {
    const std::vector<std::vector<int>> orders = {
        {4, 3, 2, 1, 0}, {0, 1, 2, 3, 4}, {2, 0, 4, 1, 3}, {3, 4, 0, 2, 1}};
    for (const std::vector<int>& order : orders) {
        Application app;
        Window form(app, "Form1");
        std::vector<std::unique_ptr<Label>> labels;
        for (int i = 0; i < 5; ++i) labels.push_back(std::make_unique<Label>(form, IndexedName("Label2", i)));
        std::vector<Control*> left;
        for (const auto& label : labels) left.push_back(label.get());
        for (const int gone : order) {
            std::erase(left, labels[gone].get());
            labels[gone].reset();
            EXPECT_EQ(form.Controls(), left);
            EXPECT_EQ(form.Find(IndexedName("Label2", gone)), nullptr);
        }
    }
}

// How a binder hears that what it observes is gone, by what ends the observation.
enum class End { Destroyed, ObserverReplaced, ObserverClearedThenDestroyed };

TEST(ObserverTest, GoneIsCalledOnceWhenTheObservedControlOrWindowIsDestroyed) {
    struct Row {
        End end;
        int told;
    };
    for (const Row row :
         {Row{End::Destroyed, 1}, Row{End::ObserverReplaced, 0}, Row{End::ObserverClearedThenDestroyed, 0}}) {
        Application app;
        auto form = std::make_unique<Window>(app, "Form1");
        auto label = std::make_unique<Label>(*form, "Label2(7)");
        form->Make<Label>("Label3");
        std::vector<std::string> told;
        label->SetObserver([](Control&, Property) {}, [&] { told.push_back("label"); });
        form->FindAs<Label>("Label3")->SetObserver([](Control&, Property) {},
                                                   [&] { told.push_back("owned"); });
        form->SetObserver([](Window&, WindowProperty) {}, [&] { told.push_back("window"); });
        switch (row.end) {
            case End::Destroyed:
                break;
            case End::ObserverReplaced:
                label->SetObserver([](Control&, Property) {});
                form->FindAs<Label>("Label3")->SetObserver([](Control&, Property) {});
                form->SetObserver([](Window&, WindowProperty) {});
                break;
            case End::ObserverClearedThenDestroyed:
                label->SetObserver(nullptr);
                form->FindAs<Label>("Label3")->SetObserver(nullptr);
                form->SetObserver(nullptr);
                break;
        }
        label.reset();
        form.reset();
        const std::vector<std::string> expected =
            row.told == 1 ? std::vector<std::string>{"label", "owned", "window"} : std::vector<std::string>{};
        EXPECT_EQ(told, expected) << static_cast<int>(row.end);
    }
}

TEST(WindowTest, OptionGroupMayDieBeforeTheButtonsTheWindowOwns) {
    Application app;
    auto form = std::make_unique<Window>(app, "Form1");
    {
        OptionGroup group;
        form->Make<OptionButton>("Option1(0)", &group, 0);
        form->Make<OptionButton>("Option1(1)", &group, 1);
    }
    // The buttons outlive their group; pressing one must not touch it.
    form->FindAs<OptionButton>("Option1(1)")->Click();
    EXPECT_TRUE(form->FindAs<OptionButton>("Option1(1)")->Value());
    form.reset();
    EXPECT_TRUE(app.Windows().empty());
}

TEST(WindowTest, ShowLoadsOnceAndUnloadAllowsAFreshLoad) {
    Application app;
    Window form(app, "Form3");
    std::vector<std::string> events;
    form.OnLoad = [&] { events.push_back("load"); };
    form.OnUnload = [&] { events.push_back("unload"); };
    form.Show();
    form.Hide();
    form.Show();
    EXPECT_TRUE(form.RequestClose());
    EXPECT_FALSE(form.Visible());
    form.Show();
    EXPECT_EQ(events, (std::vector<std::string>{"load", "unload", "load"}));
}

TEST(WindowTest, ClosingTheLastShownWindowEndsTheProgram) {
    Application app;
    Window main(app, "Form1");
    Window other(app, "Form3");
    main.Show();
    other.Show();
    EXPECT_TRUE(other.RequestClose());
    EXPECT_FALSE(app.QuitRequested());
    other.Show();
    main.Hide();
    EXPECT_TRUE(other.RequestClose());
    EXPECT_TRUE(app.QuitRequested());
}

TEST(WindowTest, CloseRequestMayBeRefused) {
    Application app;
    Window form(app, "Form5");
    form.Show(true);
    form.OnQueryClose = [] { return false; };
    EXPECT_FALSE(form.RequestClose());
    EXPECT_TRUE(form.Modal());
    form.OnQueryClose = [] { return true; };
    EXPECT_TRUE(form.RequestClose());
    EXPECT_FALSE(form.Modal());
}

TEST(WindowTest, StackOrderFollowsShowing) {
    Application app;
    Window form1(app, "Form1");
    Window form3(app, "Form3");
    form1.Show();
    form3.Show();
    form1.Show();
    EXPECT_EQ(app.Stack(), (std::vector<Window*>{&form3, &form1}));
    form1.Hide();
    EXPECT_EQ(app.Stack(), (std::vector<Window*>{&form3}));
}

TEST(ApplicationTest, BusyWhileAHandlerRunsAndIdleWhenTheOutermostEnds) {
    Application app;
    Window form(app, "Form1");
    ListBox list(form, "List1");
    Label label(form, "Label2(0)");
    list.AddItem("01");
    std::vector<int> depths;
    int idles = 0;
    app.OnIdle = [&] { ++idles; };
    label.OnChange = [&] { depths.push_back(app.BusyDepth()); };
    list.OnClick = [&] {
        depths.push_back(app.BusyDepth());
        label.SetCaption("4390");  // a nested event
    };
    EXPECT_FALSE(app.Busy());
    list.SetListIndex(0);
    EXPECT_EQ(depths, (std::vector<int>{1, 2}));
    EXPECT_FALSE(app.Busy());
    EXPECT_EQ(idles, 1);
    Timer timer(form, "Timer3", 1000, true);
    bool busyInTick = false;
    timer.OnTimer = [&] { busyInTick = app.Busy(); };
    timer.Tick();
    EXPECT_TRUE(busyInTick);
    EXPECT_EQ(idles, 2);
}

TEST(ApplicationTest, QuitIsReportedOnce) {
    Application app;
    int quits = 0;
    app.OnQuit = [&] { ++quits; };
    EXPECT_FALSE(app.QuitRequested());
    app.Quit();
    app.Quit();
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(app.ScreenWidth(), 28800);
}

TEST(WindowTest, WindowObserverHearsCaptionAndGeometry) {
    Application app;
    Window form(app, "Form1");
    std::vector<WindowProperty> heard;
    form.SetObserver([&](Window&, WindowProperty p) { heard.push_back(p); });
    form.SetCaption("موظف رسمي");
    form.SetCaption("موظف رسمي");
    form.SetWidth(10110);
    form.SetLeft((app.ScreenWidth() - form.Width()) / 2);
    form.Show();
    EXPECT_EQ(heard, (std::vector<WindowProperty>{WindowProperty::Caption, WindowProperty::Geometry,
                                                  WindowProperty::Geometry, WindowProperty::Visible}));
    EXPECT_EQ(form.Left(), 9345);
}

// The window system's placement is taken as it is, and not sent back to the window system.
TEST(WindowTest, PlacedAtTakesThePlaceWithoutTellingTheObserver) {
    Application app;
    Window form(app, "Form1");
    form.Move(0, 0, 10110, 7170);
    int heard = 0;
    form.SetObserver([&](Window&, WindowProperty) { ++heard; });
    form.PlacedAt(9345, 4200);
    EXPECT_EQ(form.Left(), 9345);
    EXPECT_EQ(form.Top(), 4200);
    EXPECT_EQ(form.Width(), 10110);
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace zanbarud
