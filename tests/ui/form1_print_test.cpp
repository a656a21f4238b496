/*
 * Follows the printing of the ladder from the Image5 icon to the printer, and the copying of the
 * same ladder as text. A click asks a yes/no question through the message box service, and
 * printing starts when the answer is Yes. The fake printer records its calls, so the tests can
 * compare texts, places in centimetres and call order. A second box, LaterAnswers, keeps the
 * question open to show that printing hangs on the answer and not on the click.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form1_test_fixture.hpp"
#include "model/program_version.hpp"

namespace zanbarud::testing {
namespace {

class Form1PrintTest : public Form1Test {
  protected:
    // The sixth rank has 15 steps, the number on which the counts and positions below are built.
    void SetUp() override { Choose("Combo2", "المرتبة السادسة"); }
};

TEST_F(Form1PrintTest, AsksFirstWithNoAsTheDefault) {
    // The pointer highlight is put on first, so that its disappearance at the click can be seen.
    Get<Picture>("Image5").MouseMove();
    ASSERT_TRUE(Get<Shape>("Shape6").Visible());
    Click("Image5");
    EXPECT_FALSE(Get<Shape>("Shape6").Visible());

    ASSERT_EQ(services.messages.Shown().size(), 1u);
    const MessageRequest& question = services.messages.Shown()[0].request;
    // Compared character by character, including the two spaces before the ladder's name.
    EXPECT_EQ(question.text, "هل تريد طباعة  سلم رواتب موظف رسمي المرتبة السادسة");
    EXPECT_EQ(question.title, "برنامج زنبرود 4.1");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_TRUE(question.rightAligned);
    // No answer queued: the box answers No, and the printer is not touched at all.
    EXPECT_TRUE(services.printer.Calls().empty());
    EXPECT_EQ(services.printer.Documents(), 0);
}

TEST_F(Form1PrintTest, YesPrintsTitleHeadingsAndOneLinePerStep) {
    services.messages.QueueAnswer(true);
    Click("Image5");

    const std::vector<FakePrinter::Call>& calls = services.printer.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().kind, FakePrinter::CallKind::SetPage);
    EXPECT_EQ(calls.back().kind, FakePrinter::CallKind::EndDocument);
    EXPECT_EQ(services.printer.Documents(), 1);

    const std::vector<FakePrinter::Call> texts = services.printer.Texts();
    // One title, three headings and three cells for each of the 15 steps make 49 texts.
    ASSERT_EQ(texts.size(), 1u + 3u + 15u * 3u);
    for (const FakePrinter::Call& text : texts) {
        EXPECT_EQ(text.font.name, "MS Sans Serif") << text.text;
        EXPECT_FALSE(text.font.bold) << text.text;
        EXPECT_EQ(text.font.colour, (Rgb{0, 0, 0})) << text.text;
    }
    struct Placed {
        double x, y, size;
        std::string text;
    };
    // The columns stand at x = 2, 4 and 6, and step n is on the line y = n + 2, so step 5 is at 7.
    // Its net is 5450 + 600 − 490.5, printed with two decimals.
    const std::vector<Placed> expected = {
        {2, 1, 16, " سلم رواتب موظف رسمي (المرتبة السادسة)"},
        {2, 2, 14, "الدرجة"},
        {4, 2, 14, "الراتب"},
        {6, 2, 14, "الصافي"},
        {2, 3, 14, "01"},
        {4, 3, 14, "4390"},
        {6, 3, 14, "4594.90"},
        {2, 7, 14, "05"},
        {4, 7, 14, "5450"},
        {6, 7, 14, "5559.50"},
    };
    for (const Placed& p : expected) {
        bool found = false;
        for (const FakePrinter::Call& text : texts) {
            // Text and place are matched together, so a right text in a wrong cell counts as
            // missing. The size is compared after the match and so fails with a message of its
            // own.
            if (text.text == p.text && text.xCm == p.x && text.yCm == p.y) {
                EXPECT_EQ(text.font.size, p.size) << p.text;
                found = true;
            }
        }
        EXPECT_TRUE(found) << p.text << " at " << p.x << ", " << p.y;
    }
    // The last step on the line y = 14 + 3, and nothing below it.
    EXPECT_EQ(texts.back().text, "7971.00");
    EXPECT_EQ(texts.back().yCm, 17);
    EXPECT_EQ(texts.back().xCm, 6);
}

TEST_F(Form1PrintTest, CallsThePrinterInItsOrder) {
    // The page, the title's font, the title, the body size once, then the texts line by line.
    services.messages.QueueAnswer(true);
    Click("Image5");
    using Kind = FakePrinter::CallKind;
    std::vector<Kind> expected = {Kind::SetPage, Kind::SetFont, Kind::PrintText, Kind::SetFontSize};
    // 48 texts follow with no font call between them, so the size set once has to hold for
    // headings and rows alike.
    expected.insert(expected.end(), 3 + 15 * 3, Kind::PrintText);
    expected.push_back(Kind::EndDocument);
    std::vector<Kind> seen;
    for (const FakePrinter::Call& call : services.printer.Calls()) seen.push_back(call.kind);
    EXPECT_EQ(seen, expected);
    const std::vector<FakePrinter::Call>& calls = services.printer.Calls();
    // Stops the test if calls are missing, as calls[3] would otherwise be read past the end.
    ASSERT_GT(calls.size(), 4u);
    EXPECT_EQ(calls[1].font, (PrintFont{"MS Sans Serif", 16, false, Rgb{0, 0, 0}}));
    EXPECT_EQ(calls[3].font.size, 14);
}

TEST_F(Form1PrintTest, PrintsTheNetColumnAsShownWithTheAllowance) {
    Click("Check1");
    services.messages.QueueAnswer(true);
    Click("Image5");
    const std::vector<FakePrinter::Call> texts = services.printer.Texts();
    ASSERT_GT(texts.size(), 6u);
    // Texts 0 to 3 are the title and the headings, so 4, 5 and 6 are the number, basic and net of
    // step 1. This net is 658.50 above the 4594.90 printed without Check1, which is 15% of the
    // basic 4390.
    EXPECT_EQ(texts[6].text, "5253.40");
    EXPECT_EQ(texts[6].yCm, 3);
}

TEST_F(Form1PrintTest, LadderTableHasTheHeadingsThenEveryRowAsShown) {
    Get<ListBox>("Combo2").ClickItem(5);
    const std::string table = form.LadderTable();
    const std::string header = "الدرجة\tالأساسي\tالصافي\r\n";
    ASSERT_EQ(table.substr(0, header.size()), header);
    // The line ends on both sides tie the match to a whole row.
    EXPECT_NE(table.find("\r\n05\t5450\t5559.50\r\n"), std::string::npos);
    const std::string lastLine = "\r\n15\t8100\t7971.00\r\n";
    EXPECT_EQ(table.substr(table.size() - lastLine.size()), lastLine);
    std::size_t lines = 0;
    // Moves on by 2, the length of a line end, so that none is counted twice. The heading and 15
    // rows give 16.
    for (std::size_t at = table.find("\r\n"); at != std::string::npos; at = table.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 16u);
}

TEST_F(Form1PrintTest, CopyingTheLadderPutsItsTableOnTheClipboardAndSaysSo) {
    Get<ListBox>("Combo2").ClickItem(5);
    form.CopyLadder();
    ASSERT_EQ(services.clipboard.Texts().size(), 1u);
    EXPECT_EQ(services.clipboard.Texts().back(), form.LadderTable());
    ASSERT_EQ(services.messages.Shown().size(), 1u);
    EXPECT_EQ(services.messages.Shown().back().request.text, "تم النسخ");
    EXPECT_EQ(services.messages.Shown().back().request.title, kProgramTitle);
}

// A box that cannot wait for its answer, as in a page: the question is kept with what follows it, and the
// user answers later.
class LaterAnswers : public MessageBoxService {
  public:
    // A plain notice is answered at once, but a yes/no question sent this way fails the test,
    // because it has to go through Ask.
    MessageAnswer Show(const MessageRequest& request) override {
        if (request.buttons == MessageButtons::YesNo)
            ADD_FAILURE() << "waited for an answer: " << request.text;
        return MessageAnswer::Ok;
    }
    // Returns without running the continuation; the test runs it later to play the user's answer.
    void Ask(const MessageRequest&, std::function<void(MessageAnswer)> then) override {
        pending.push_back(std::move(then));
    }
    std::vector<std::function<void(MessageAnswer)>> pending;
};

struct LaterCase {
    const char* name;
    MessageAnswer answer;
    int documents;
};

class PrintAnsweredLater : public ::testing::TestWithParam<LaterCase> {};

TEST_P(PrintAnsweredLater, PrintsOnlyOnceAnsweredYes) {
    FakeServices fakes(DateTime{2026, 12, 22, 12, 0, 0});
    LaterAnswers box;
    // The window is set up by hand, since its services must contain this box in place of the fake
    // one. The form is declared last and so is destroyed before the objects it was given.
    Services services{fakes.clock,   fakes.calendar, box,         fakes.clipboard,
                      fakes.printer, fakes.shell,    fakes.beeper};
    Application app;
    RecordingWindows windows;
    Form1 form(app, services, windows);
    form.Show();
    Require<Picture>(form, "Image5").Click();
    ASSERT_EQ(box.pending.size(), 1u);
    EXPECT_EQ(fakes.printer.Documents(), 0) << "printed before the answer";
    // Click has already returned here, so the continuation must not depend on anything that lived
    // on the stack of that click.
    box.pending.front()(GetParam().answer);
    EXPECT_EQ(fakes.printer.Documents(), GetParam().documents);
}

INSTANTIATE_TEST_SUITE_P(Rows, PrintAnsweredLater,
                         ::testing::Values(LaterCase{"Yes", MessageAnswer::Yes, 1},
                                           LaterCase{"No", MessageAnswer::No, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zanbarud::testing
