/*
 * Pins the table of incentives that IncentivePages supplies: its pages, rows, sub-rows, column
 * headings and selected cell texts. A page holds rows, and a row holds one or more lines, its
 * sub-rows. Lines flattens a page into one sequence because a conditions cell may cover lines of
 * several rows, and Row finds a row by its printed number on either page. Numbering, spans and
 * texts are held by separate tests, so one change to the table may need matching changes in
 * several of them.
 */
#include "notes/incentives.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace zanbarud {
namespace {

std::size_t LineCount(const IncentivePage& page) {
    std::size_t count = 0;
    for (const IncentiveRow& row : page.rows) {
        count += row.lines.size();
    }
    return count;
}

// Gives the lines of a page from top to bottom, with row borders dropped. The pointers refer into
// the page itself, so the page must outlive the result.
std::vector<const IncentiveLine*> Lines(const IncentivePage& page) {
    std::vector<const IncentiveLine*> lines;
    for (const IncentiveRow& row : page.rows) {
        for (const IncentiveLine& line : row.lines) {
            lines.push_back(&line);
        }
    }
    return lines;
}

// Searches by printed number, not by position, so row 10 is found although it is the first row of
// page 2. An unknown number records a failure and yields an empty row, which is static so that the
// returned reference stays valid.
const IncentiveRow& Row(int number) {
    for (const IncentivePage& page : IncentivePages()) {
        for (const IncentiveRow& row : page.rows) {
            if (row.number == number) {
                return row;
            }
        }
    }
    ADD_FAILURE() << "no row " << number;
    static const IncentiveRow kNone{};
    return kNone;
}

TEST(IncentivesTest, TwoPagesNumberedOneToSixteenInOrder) {
    ASSERT_EQ(IncentivePages().size(), 2u);
    // Counts on across the page border: page 1 ends at 9, page 2 must start at 10, and after row
    // 16 the counter stands at 17.
    int expected = 1;
    for (const IncentivePage& page : IncentivePages()) {
        for (const IncentiveRow& row : page.rows) {
            EXPECT_EQ(row.number, expected++);
            EXPECT_FALSE(row.name.empty()) << row.number;
            ASSERT_FALSE(row.lines.empty()) << row.number;
        }
    }
    EXPECT_EQ(expected, 17);
    EXPECT_EQ(IncentivePages()[0].rows.size(), 9u);
    EXPECT_EQ(IncentivePages()[1].rows.size(), 7u);
}

// Sub-rows: rows 10, 12 and 14 have two, row 16 three; every other row is a single line.
TEST(IncentivesTest, SubRowsPerRow) {
    // Entry number - 1 belongs to row number. The entries add up to 21 lines, 9 on the first page
    // and 12 on the second.
    const std::size_t expected[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 1, 2, 1, 3};
    for (int number = 1; number <= 16; ++number) {
        EXPECT_EQ(Row(number).lines.size(), expected[number - 1]) << number;
    }
    EXPECT_EQ(LineCount(IncentivePages()[0]), 9u);
    EXPECT_EQ(LineCount(IncentivePages()[1]), 12u);
}

// The conditions column is tiled without gap or overlap: a cell starts, covers its span, and only then
// does the next one start. A layout that trusts the spans would otherwise draw cells over each other.
TEST(IncentivesTest, ConditionCellsTileTheColumn) {
    for (const IncentivePage& page : IncentivePages()) {
        const std::vector<const IncentiveLine*> lines = Lines(page);
        std::size_t at = 0;
        // Jumps from cell to cell. On page 1 the first span is 5, so at goes from 0 to 5 and then
        // by single steps to 9, where the page ends.
        while (at < lines.size()) {
            const int span = lines[at]->conditionsSpan;
            // Must stop the test and not just record a failure: a span of 0 would leave at
            // unchanged and the loop would never end.
            ASSERT_GE(span, 1) << "line " << at << " lies under no cell";
            for (int covered = 1; covered < span; ++covered) {
                ASSERT_LT(at + covered, lines.size()) << "a cell runs past the page";
                EXPECT_EQ(lines[at + covered]->conditionsSpan, 0);
                EXPECT_TRUE(lines[at + covered]->conditions.empty());
            }
            at += static_cast<std::size_t>(span);
        }
    }
}

// The spans of the conditions column, line by line down each page.
TEST(IncentivesTest, ConditionSpans) {
    // Each row of page 1 is a single line, so the leading 5 is one conditions cell shared by rows
    // 1 to 5.
    const std::vector<int> page1 = {5, 0, 0, 0, 0, 1, 1, 1, 1};
    //                        10a 10b 11 12a 12b 13 14a 14b 15 16a 16b 16c
    const std::vector<int> page2 = {2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1};
    const std::vector<int>* expected[] = {&page1, &page2};
    for (std::size_t p = 0; p < 2; ++p) {
        std::vector<int> spans;
        for (const IncentiveLine* line : Lines(IncentivePages()[p])) {
            spans.push_back(line->conditionsSpan);
        }
        EXPECT_EQ(spans, *expected[p]) << "page " << p + 1;
    }
}

// Cells the table leaves empty stay empty, including the one cell of row 14 and the last sub-row of row 16.
TEST(IncentivesTest, EmptyConditionCells) {
    // An empty text does not mean that a line is covered by a cell above. Row 14 starts an empty
    // cell of span 2 and the last line of row 16 an empty cell of span 1, while covered lines have
    // span 0.
    for (const int number : {6, 7, 13, 14, 15}) {
        EXPECT_TRUE(Row(number).lines[0].conditions.empty()) << number;
    }
    EXPECT_TRUE(Row(16).lines[2].conditions.empty());
    for (const int number : {8, 9, 10, 11, 12, 16}) {
        EXPECT_FALSE(Row(number).lines[0].conditions.empty()) << number;
    }
}

// Both pages share alignments and four of the five headings; the conditions heading differs
// between them. The space at the start of the first tab caption is part of the expected text.
TEST(IncentivesTest, ColumnsRightToLeftWithAlignment) {
    for (const IncentivePage& page : IncentivePages()) {
        EXPECT_EQ(page.columns[kIncentiveColumn].alignment, CellAlignment::Centre);
        EXPECT_EQ(page.columns[kAmountColumn].alignment, CellAlignment::Centre);
        EXPECT_EQ(page.columns[kBeneficiariesColumn].alignment, CellAlignment::Right);
        EXPECT_EQ(page.columns[kConditionsColumn].alignment, CellAlignment::Right);
    }

    EXPECT_EQ(IncentivePages()[0].columns[kNumberColumn].heading, "م");
    EXPECT_EQ(IncentivePages()[0].columns[kIncentiveColumn].heading, "مسمى الحافز");
    EXPECT_EQ(IncentivePages()[0].columns[kAmountColumn].heading, "مقداره");
    EXPECT_EQ(IncentivePages()[0].columns[kBeneficiariesColumn].heading, "الجهات أو الفئات المستفيدة");
    EXPECT_EQ(IncentivePages()[0].columns[kConditionsColumn].heading, "ضوابط الصرف");
    EXPECT_EQ(IncentivePages()[1].columns[kNumberColumn].heading, "م");
    EXPECT_EQ(IncentivePages()[1].columns[kIncentiveColumn].heading, "مسمى الحافز");
    EXPECT_EQ(IncentivePages()[1].columns[kAmountColumn].heading, "مقداره");
    EXPECT_EQ(IncentivePages()[1].columns[kBeneficiariesColumn].heading, "الجهات أو الفئات المستفيدة");
    EXPECT_EQ(IncentivePages()[1].columns[kConditionsColumn].heading, "الضوابط");
    EXPECT_EQ(IncentivePages()[0].tabCaption, " صفحة1");
    EXPECT_EQ(IncentivePages()[1].tabCaption, "صفحة2");
}

// Only row 12 splits its incentive cell, its sub-rows labelled beside the name.
TEST(IncentivesTest, SubRowLabelsOnlyInRowTwelve) {
    EXPECT_EQ(Row(12).lines[0].subRowLabel, "للأيام العادية");
    EXPECT_EQ(Row(12).lines[1].subRowLabel, "أيام العطل الرسمية");
    for (int number = 1; number <= 16; ++number) {
        if (number == 12) {
            continue;
        }
        for (const IncentiveLine& line : Row(number).lines) {
            EXPECT_TRUE(line.subRowLabel.empty()) << number;
        }
    }
}

// A few cells exactly, with their line breaks (a trailing one included) as the window must show them.
TEST(IncentivesTest, ExactCells) {
    EXPECT_EQ(Row(1).name,
              "بدل طبيعة عمل :\r\n"
              "أ ـ صعوبة العمل .\r\n"
              "ب ـ الخسارة المادية \r\n");
    // Neighbouring literals join without a break, so a new line starts just where CR LF is
    // written. The last two pieces here form one line that was split for source width.
    EXPECT_EQ(Row(1).lines[0].beneficiaries,
              "للوظائف التي تتسم بصعوبة العمل كوظائف النسخ ..الخ\r\n"
              "والوظائف التي من شأنها أن تعرض شاغلها لخسارة مادية كوظائف أمناء الصناديق، أمناء المستودعات "
              "..ألخ\r\n");
    EXPECT_EQ(
        Row(1).lines[0].conditions,
        "ـ أن يكون الموظف مثبتاً على الوظيفة المقر لها البدل.\r\n"
        "ـ أن يمارس عمل الوظيفة فعلاً وبصورة مستمرة في مقرها.\r\n"
        "ـ أن يوقف صرف البدل في حال نقل الموظف أو تكليفه بعمل وظيفة أخرى، أو فقدان أي من الشروط السابقة. \r\n"
        "ـ أن تكون الوظيفة معتمدة ضمن التشكيلات المعتمدة للجهة القائمة بالقرية أو الهجرة النائية، وأن يمارس "
        "الموظف عمله فعلاً بمقرها.\r\n");
    EXPECT_EQ(Row(6).lines[0].amount, "400 ـ 600 ريال");
    EXPECT_EQ(Row(6).lines[0].beneficiaries,
              "400 ريال للمرتبة 31 حتى5.\r\n"
              "600 ريال للمرتبة 6 حتى 14.\r\n"
              "سيارة لشاغلي المرتبة 15.\r\n");
    EXPECT_EQ(Row(10).name, "بدل انتداب");
    EXPECT_EQ(Row(10).lines[0].amount, "113 ـ 600");
    EXPECT_EQ(Row(10).lines[1].amount, "169 ـ 900");
    EXPECT_EQ(Row(10).lines[0].conditions, "ـ ألا يتجاوز أكثر من ( 60 ) يوماً في السنة.");
    EXPECT_EQ(Row(16).lines[0].conditions, "ـ أن تكون الوفاة أو الإصابة بسبب العمل.");
    EXPECT_EQ(Row(16).lines[2].amount, "كامل رصيده من الإجازات");
    EXPECT_EQ(Row(16).lines[2].beneficiaries, "لمن انتهت خدمته بسبب الوفاة أو العجز الصحي");
    EXPECT_EQ(Row(9).lines[0].conditions,
              "أن يكون النقل بناء على مصلحة العمل، وألا يصرف أكثر من مرة خلال سنة.");
}

}  // namespace
}  // namespace zanbarud
