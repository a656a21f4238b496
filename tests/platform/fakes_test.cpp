/*
 * Checks the fakes that stand in for message boxes, clipboard, printer, shell, beeper and clock,
 * so that other tests can rely on what they record. The fakes keep a history of the calls made on
 * them, and several also run an optional callback as a call arrives, so a test can inspect the
 * history afterwards or react at once. The last test confirms that the Services bundle refers to
 * these same fakes, which lets code under test use the bundle while the test steers and reads the
 * fakes.
 */
#include "platform/fakes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zanbarud {
namespace {

// Builds a Yes/No request, the kind that takes an answer from the queue.
MessageRequest Question(const char* text) {
    return MessageRequest{text, "برنامج زنبرود 4.1", MessageButtons::YesNo, MessageIcon::Question, true};
}

TEST(FakeMessageBoxTest, AnswersFromTheQueueAndNoWhenEmpty) {
    FakeMessageBox boxes;
    boxes.QueueAnswer(true);
    // The queue accepts either a bool or a MessageAnswer; true stands for Yes.
    boxes.QueueAnswer(MessageAnswer::No);
    boxes.QueueAnswer(true);
    std::vector<MessageAnswer> heard;
    boxes.OnShow = [&](const FakeMessageBox::Record& r) { heard.push_back(r.answer); };

    EXPECT_EQ(boxes.Show(Question("هل تريد طباعة ")), MessageAnswer::Yes);
    // An OK box answers OK and leaves the queued answers for the next questions.
    EXPECT_EQ(boxes.Show(MessageRequest{"تم النسخ", "برنامج زنبرود 4.1"}), MessageAnswer::Ok);
    EXPECT_EQ(boxes.QueuedAnswers(), 2u);
    EXPECT_EQ(boxes.Show(Question("q2")), MessageAnswer::No);
    EXPECT_EQ(boxes.Show(Question("q3")), MessageAnswer::Yes);
    // The three queued answers are used up by now, so this question falls back to No instead of
    // failing or waiting.
    EXPECT_EQ(boxes.Show(Question("q4")), MessageAnswer::No);

    ASSERT_EQ(boxes.Shown().size(), 5u);
    EXPECT_EQ(heard, (std::vector<MessageAnswer>{MessageAnswer::Yes, MessageAnswer::Ok, MessageAnswer::No,
                                                 MessageAnswer::Yes, MessageAnswer::No}));
    EXPECT_EQ(boxes.Shown()[1].request.text, "تم النسخ");
    // A request given only a text and a title has the OK button by default.
    EXPECT_EQ(boxes.Shown()[1].request.buttons, MessageButtons::Ok);
    EXPECT_EQ(boxes.Shown()[0].request.icon, MessageIcon::Question);
}

TEST(FakeClipboardTest, KeepsTheLastTextAndTheHistory) {
    FakeClipboard clipboard;
    std::vector<std::string> heard;
    clipboard.OnSetText = [&](std::string_view t) { heard.emplace_back(t); };
    clipboard.Clear();
    clipboard.SetText("5559.5");
    clipboard.Clear();
    EXPECT_EQ(clipboard.Text(), "");
    // An empty text still counts as a write and enters the history, unlike Clear, which is counted
    // separately. That is why three texts and two clears are expected.
    clipboard.SetText("");
    clipboard.SetText("1\t2");
    EXPECT_EQ(clipboard.Text(), "1\t2");
    EXPECT_EQ(clipboard.Clears(), 2);
    EXPECT_EQ(clipboard.Texts(), (std::vector<std::string>{"5559.5", "", "1\t2"}));
    EXPECT_EQ(heard, clipboard.Texts());
}

TEST(FakePrinterTest, EachTextCarriesTheFontInEffect) {
    FakePrinter printer;
    int heard = 0;
    printer.OnCall = [&](const FakePrinter::Call&) { ++heard; };
    printer.SetPage(PaperSize::A4, PaperOrientation::Portrait);
    printer.SetFont(PrintFont{"MS Sans Serif", 10, false, {0, 0, 0}});
    printer.SetFontSize(16);
    printer.PrintText(2, 1, " سلم رواتب ");
    printer.SetFontSize(14);
    printer.PrintText(2, 2, "الدرجة");
    printer.PrintText(4, 3, "4390");
    printer.EndDocument();

    // One for every call above: the page, the font, two sizes, three texts and the end of the
    // document.
    EXPECT_EQ(heard, 8);
    EXPECT_EQ(printer.Documents(), 1);
    const auto texts = printer.Texts();
    ASSERT_EQ(texts.size(), 3u);
    // The font is stored with the text when it is printed, so the later change to 14 doesn't reach
    // back to this entry. Setting the size also leaves the font's name as it was.
    EXPECT_EQ(texts[0].font.size, 16);
    EXPECT_EQ(texts[0].font.name, "MS Sans Serif");
    EXPECT_EQ(texts[1].font.size, 14);
    EXPECT_EQ(texts[2].xCm, 4);
    EXPECT_EQ(texts[2].yCm, 3);
    EXPECT_EQ(texts[2].text, "4390");
    EXPECT_EQ(printer.Calls().back().kind, FakePrinter::CallKind::EndDocument);
}

TEST(FakeShellAndBeeperTest, RecordEveryCall) {
    FakeShell shell;
    FakeBeeper beeper;
    int calculators = 0;
    shell.OnCalculator = [&] { ++calculators; };
    shell.OpenAddress("mailto:someone@example.org");
    shell.OpenAddress("https://example.org/");
    shell.StartCalculator();
    beeper.Beep();
    beeper.Beep();
    EXPECT_EQ(shell.Opened(),
              (std::vector<std::string>{"mailto:someone@example.org", "https://example.org/"}));
    EXPECT_EQ(shell.CalculatorStarts(), 1);
    EXPECT_EQ(calculators, 1);
    EXPECT_EQ(beeper.Count(), 2);
}

TEST(FakeServicesTest, TheBundleSharesOneClockAndCalendar) {
    FakeServices fakes(DateTime{2026, 12, 22, 12, 0, 30, 0});
    Services& services = fakes.services;
    // Compares addresses, since a copied clock would start with the same time and only drift apart
    // after Advance.
    EXPECT_EQ(&services.clock, &fakes.clock);
    EXPECT_EQ(services.calendar.HijriYear(services.clock.Now()), 1448);
    fakes.clock.Advance(1000);
    // One second, 1000 ms, takes the clock from 30 to 31, read through the bundle although it was
    // advanced on the fake.
    EXPECT_EQ(Calendar::Seconds(services.clock.Now()), 31);
    services.beeper.Beep();
    EXPECT_EQ(fakes.beeper.Count(), 1);
}

}  // namespace
}  // namespace zanbarud
