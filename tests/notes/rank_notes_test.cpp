/*
 * Checks the notes text that BuildRankNotes gives for a rank code. Health ranks are compared line
 * by line through SplitLines and ExpectLines, where long paragraphs are held just by their
 * beginning and approximate length; military, teacher and faculty ranks must match in full. Two
 * closing tests cover the borders: codes that must give an empty text, and a sweep over the health
 * scales and levels. Line breaks are CR LF throughout, and whether the text ends with one depends
 * on the group, so the expected texts are put together differently for each.
 */
#include "notes/rank_notes.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace zanbarud {
namespace {

// Characters as the user sees them (code points), not bytes: the paragraph lengths are in characters.
std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // In UTF-8 each byte after the first of a character has 10 as its top two bits, so
        // skipping those bytes counts characters. The letter م is stored as D9 85: D9 masked with
        // C0 gives C0 and is counted, 85 gives 80 and is skipped, so the result is 1.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

// Splits at CR LF and keeps empty lines, because the tests care about how many there are. "a",
// break, break, "b" gives "a", "" and "b". A text ending in a break gives an empty last line, and
// an empty text gives one empty line, so the result is never empty.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The step expression runs after the body has moved start past the break just found, so the
    // next search cannot find the same break again.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        // CR LF is two bytes long.
        start = at + 2;
    }
    // The rest after the last break is a line too. When the text ends with a break, start equals
    // its size, which substr accepts and answers with an empty string.
    lines.push_back(text.substr(start));
    return lines;
}

// One expected line of a notes text: either its exact text, or, for the long descriptive paragraphs, the
// words it must begin with and its length in characters (held to within 10 %).
struct ExpectedLine {
    // Either the whole line or just its beginning, depending on paragraphLength.
    std::string text;
    std::size_t paragraphLength = 0;  // 0: the line must equal text exactly
};

// Spaces count in an exact line, the leading, doubled and trailing ones included, so the literals
// in the groups below must not be tidied.
ExpectedLine Exact(std::string text) { return {std::move(text), 0}; }
// The length is that of the whole line in characters, beginning included. It must not be 0, since
// ExpectLines would then demand that the line equal the beginning.
ExpectedLine Paragraph(std::string beginning, std::size_t length) { return {std::move(beginning), length}; }

// Compares the notes with the expected lines in order. A wrong line is recorded and the check goes
// on, so one run shows all differing lines of a text.
void ExpectLines(const std::string& notes, const std::vector<ExpectedLine>& expected) {
    // A stray or missing line break shows up as a different line count.
    const std::vector<std::string> lines = SplitLines(notes);
    // Has to end the function on a mismatch, because the loop below uses one index for both
    // vectors. The whole text is printed, as a count alone would not show where the extra or
    // missing break is.
    ASSERT_EQ(lines.size(), expected.size()) << notes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ExpectedLine& want = expected[i];
        if (want.paragraphLength == 0) {
            EXPECT_EQ(lines[i], want.text) << "line " << i;
            continue;
        }
        // Sizes here are in bytes, which is right for comparing a beginning. A line shorter than
        // the beginning is returned whole by substr and so fails as unequal instead of throwing.
        EXPECT_EQ(lines[i].substr(0, want.text.size()), want.text) << "line " << i;
        const double length = static_cast<double>(CountCharacters(lines[i]));
        const double target = static_cast<double>(want.paragraphLength);
        // For the doctors paragraph of 251 characters the limits are 225.9 and 276.1, so 226 to
        // 276 characters pass. Small changes of wording therefore go through, while a lost or
        // doubled sentence of some length does not.
        EXPECT_GE(length, target * 0.9) << "line " << i;
        EXPECT_LE(length, target * 1.1) << "line " << i;
    }
}

// Puts the allowance lines of a rank before the description of its group. The head is taken by
// value and extended as a local copy, and the tail is only read, so one group constant can serve
// several cases.
std::vector<ExpectedLine> Join(std::vector<ExpectedLine> head, const std::vector<ExpectedLine>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The doctors group description: its lines after the first line break it starts with.
const std::vector<ExpectedLine> kDoctorsGroup = {
    Exact(" مجموعة  الأطباء :"),  Paragraph(" هي المجموعة التي تتعلق أعمال فئاتها بالطب البشري", 251),
    Exact("1-1– طبيب مقيم 0"),    Exact("1-2– طبيب أخصائي 0"),
    Exact("1-3– طبيب استشاري 0"), Paragraph("ويتم تحديد التخصصات والمجالات الطبية", 184)};

// The pharmacists group description: its lines after the first line break it starts with.
const std::vector<ExpectedLine> kPharmacistsGroup = {
    Exact(""), Exact("مجموعة الصيادلة :    "), Paragraph("وهي المجموعة التي تتعلق أعمالها بالصيدلة", 315)};

// The specialists group description: its lines after the first line break it starts with.
const std::vector<ExpectedLine> kSpecialistsGroup = {Exact(""), Exact("مجموعة الأخصائيين (غير الأطباء ):"),
                                                     Paragraph("وتشمل الأخصائيين والتقنيين", 335),
                                                     Exact("وتشمل:-"), Paragraph(" أخصائي أشعة", 580)};

// The technicians group description: its lines after the first line break it starts with.
const std::vector<ExpectedLine> kTechniciansGroup = {Exact(""), Exact("مجموعة الفنيين : "),
                                                     Paragraph("وتشمل الفنيين من ذوي التخصصات", 386),
                                                     Exact("وتشمل :- "), Paragraph("فني أشعة", 505)};

// The health assistants group description: its lines after the first line break it starts with.
const std::vector<ExpectedLine> kAssistantsGroup = {
    Exact(""),
    Exact("مجموعة المساعدين الصحيين : "),
    Paragraph("وتشمل المساعدين الصحيين", 216),
    Exact("5-1 – مساعد صحي (أ) 0"),
    Exact("5-2 – مساعد صحي (ب)0"),
    Paragraph("أما المسميات التنظيمية وكذلك مستويات التعليم", 216),
    Exact("وتنقسم الى قسمين :"),
    Exact("- مساعد صحي (أ) :  وتشمل : – مساعدة قابلة – مسعف – سائق  -  مساعد ممرض 0"),
    Exact("-  مساعد صحي (ب): وتشمل :-    مساعد ممرض – مساعد مسعف – سائق 0")};

// One health rank and the lines expected for it. The test body reads code and lines; what tells a
// reader why the case is there.
struct HealthCase {
    const char* what;
    RankCode code;
    std::vector<ExpectedLine> lines;
};

// Needs no members of its own, since the parameterized base class supplies GetParam.
class HealthNotesTest : public ::testing::TestWithParam<HealthCase> {};

// Empty lines before the group come from two places. The doctors group has none of its own, while
// the other groups start with an empty entry. For 941 the case adds one after the transport line
// and the pharmacists group brings another, which makes two. For 951 the ambulance line comes last
// and the case adds none, so just the empty entry of the specialists group remains.
TEST_P(HealthNotesTest, AllowanceLinesThenGroupDescription) {
    ExpectLines(BuildRankNotes(GetParam().code), GetParam().lines);
}

// The allowance lines in order, only those the rank receives; the ambulance line has no line break of its
// own, so after any other last line one empty line more separates the group description.
INSTANTIATE_TEST_SUITE_P(
    HealthRanks, HealthNotesTest,
    ::testing::Values(
        HealthCase{"consultant level 1: no ambulance line, one empty line before the doctors group", 911,
                   Join({Exact("* بدل التفرع وفرق ساعات العمل 70% من أول مربوط المستوى"),
                         Exact("* بدل مزاولة الطب الشرعي 50% من بداية المستوى"),
                         Exact("* بدل العمل في المستشفيات والعيادة النفسية مبلغ ثابت يصرف شهريا 3000 ريال"),
                         Exact("* بدل العمل في أقسام العزل ومستشفيات الجذام مبلغ ثابت يصرف شهريا 1500 ريال"),
                         Exact("* بدل النقل الشهري 600 ريال"), Exact("")},
                        kDoctorsGroup)},
        HealthCase{"specialist doctor level 7: 2000 and 1000 instead of 2500 and 1250", 927,
                   Join({Exact("* بدل التفرع وفرق ساعات العمل 40% من أول مربوط المستوى"),
                         Exact("* بدل مزاولة الطب الشرعي 40% من بداية المستوى"),
                         Exact("* بدل العمل في المستشفيات والعيادة النفسية مبلغ ثابت يصرف شهريا 2000 ريال"),
                         Exact("* بدل العمل في أقسام العزل ومستشفيات الجذام مبلغ ثابت يصرف شهريا 1000 ريال"),
                         Exact("* بدل النقل الشهري 600 ريال"), Exact("")},
                        kDoctorsGroup)},
        HealthCase{"specialist doctor level 1", 921,
                   Join({Exact("* بدل التفرع وفرق ساعات العمل 70% من أول مربوط المستوى"),
                         Exact("* بدل مزاولة الطب الشرعي 50% من بداية المستوى"),
                         Exact("* بدل العمل في المستشفيات والعيادة النفسية مبلغ ثابت يصرف شهريا 2500 ريال"),
                         Exact("* بدل العمل في أقسام العزل ومستشفيات الجذام مبلغ ثابت يصرف شهريا 1250 ريال"),
                         Exact("* بدل النقل الشهري 600 ريال"), Exact("")},
                        kDoctorsGroup)},
        HealthCase{"no forensic line, two empty lines before the pharmacists group", 941,
                   Join({Exact("* بدل التفرع وفرق ساعات العمل 45% من أول مربوط المستوى"),
                         Exact("* بدل العمل في المستشفيات والعيادة النفسية مبلغ ثابت يصرف شهريا 500 ريال"),
                         Exact("* بدل العمل في أقسام العزل ومستشفيات الجذام مبلغ ثابت يصرف شهريا 500 ريال"),
                         Exact("* بدل النقل الشهري 600 ريال"), Exact("")},
                        kPharmacistsGroup)},
        HealthCase{
            "ranges shown as stored, ambulance line last", 951,
            Join({Exact("* بدل التفرع وفرق ساعات العمل 20% من أول مربوط المستوى"),
                  Exact("* بدل العمل في المستشفيات والعيادة النفسية مبلغ ثابت يصرف شهريا 500-1500 ريال"),
                  Exact("* بدل العمل في أقسام العزل ومستشفيات الجذام مبلغ ثابت يصرف شهريا 200-1000 ريال"),
                  Exact("* بدل النقل الشهري 600 ريال"),
                  Exact("* بدل قيادة سيارة إسعاف مبلغ ثابت يصرف شهريا 500 ريال")},
                 kSpecialistsGroup)},
        HealthCase{
            "level 1 transport 400", 961,
            Join({Exact("* بدل التفرع وفرق ساعات العمل 20% من أول مربوط المستوى"),
                  Exact("* بدل مزاولة الطب الشرعي 50% من بداية المستوى"),
                  Exact("* بدل العمل في المستشفيات والعيادة النفسية مبلغ ثابت يصرف شهريا 500-1500 ريال"),
                  Exact("* بدل العمل في أقسام العزل ومستشفيات الجذام مبلغ ثابت يصرف شهريا 1000 ريال"),
                  Exact("* بدل النقل الشهري 400 ريال"),
                  Exact("* بدل قيادة سيارة إسعاف مبلغ ثابت يصرف شهريا 500 ريال")},
                 kTechniciansGroup)},
        HealthCase{
            "level 2 transport 600", 962,
            Join({Exact("* بدل التفرع وفرق ساعات العمل 20% من أول مربوط المستوى"),
                  Exact("* بدل مزاولة الطب الشرعي 50% من بداية المستوى"),
                  Exact("* بدل العمل في المستشفيات والعيادة النفسية مبلغ ثابت يصرف شهريا 500-1500 ريال"),
                  Exact("* بدل العمل في أقسام العزل ومستشفيات الجذام مبلغ ثابت يصرف شهريا 1000 ريال"),
                  Exact("* بدل النقل الشهري 600 ريال"),
                  Exact("* بدل قيادة سيارة إسعاف مبلغ ثابت يصرف شهريا 500 ريال")},
                 kTechniciansGroup)},
        HealthCase{"assistant (a)", 975,
                   Join({Exact("* بدل التفرع وفرق ساعات العمل 20% من أول مربوط المستوى"),
                         Exact("* بدل مزاولة الطب الشرعي 25% من بداية المستوى"),
                         Exact("* بدل العمل في المستشفيات والعيادة النفسية مبلغ ثابت يصرف شهريا 1200 ريال"),
                         Exact("* بدل العمل في أقسام العزل ومستشفيات الجذام مبلغ ثابت يصرف شهريا 1200 ريال"),
                         Exact("* بدل النقل الشهري 600 ريال"),
                         Exact("* بدل قيادة سيارة إسعاف مبلغ ثابت يصرف شهريا 500 ريال")},
                        kAssistantsGroup)},
        HealthCase{"assistant (b) last level", 987,
                   Join({Exact("* بدل التفرع وفرق ساعات العمل 20% من أول مربوط المستوى"),
                         Exact("* بدل مزاولة الطب الشرعي 25% من بداية المستوى"),
                         Exact("* بدل العمل في المستشفيات والعيادة النفسية مبلغ ثابت يصرف شهريا 800 ريال"),
                         Exact("* بدل العمل في أقسام العزل ومستشفيات الجذام مبلغ ثابت يصرف شهريا 600 ريال"),
                         Exact("* بدل النقل الشهري 600 ريال"),
                         Exact("* بدل قيادة سيارة إسعاف مبلغ ثابت يصرف شهريا 500 ريال")},
                        kAssistantsGroup)}));

// A rank whose notes are short or fixed enough to be compared in full. An empty entry in lines
// stands for an empty line in the text.
struct ExactCase {
    const char* what;
    RankCode code;
    std::vector<std::string> lines;  // joined by CR LF, no break after the last
};

// Kept apart from HealthNotesTest because its cases hold plain strings, with no paragraphs matched
// by length.
class ExactNotesTest : public ::testing::TestWithParam<ExactCase> {};

// Joins the lines and compares the result as one string, so a wrong break, a missing space or an
// extra break at the end fails the test as surely as a wrong word.
TEST_P(ExactNotesTest, WholeText) {
    std::string expected;
    for (const std::string& line : GetParam().lines) {
        // Recognises the first line by its address, not by its text, because texts may repeat. It
        // works only while the loop variable is a reference to the element: a copy would have
        // another address, and the expected text would then start with a break.
        if (&line != &GetParam().lines.front()) {
            expected += "\r\n";
        }
        expected += line;
    }
    EXPECT_EQ(BuildRankNotes(GetParam().code), expected);
}

// Three lines shared by the six teacher codes 71 to 76. The first and third are each written as
// two literals that join into one line, so a comma belongs after the second piece only. The space
// at the end of the first line is part of the text.
const std::vector<std::string> kTeacherLines = {
    "* 12.5% ـ 75% من الراتب مكافأة العاملين في المناطق الجبلية في جيزان، قرار مجلس الوزراء رقم 1227 في "
    "24/7/1396هـ، وقرار مجلس الوزراء رقم 101 لعام 1405هـ. ",
    "* 75 ريال للحصة مكافأة عن الحصة الإضافية للمدرس، قرار مجلس الخدمة المدنية رقم 822 لعام 1404هـ.",
    "* 20 – 30% من الراتب للعاملين في التعليم الخاص ـ معاهد الأمل ـ الصم والبكم، قرار مجلس الخدمة المدنية "
    "رقم 142 لعام 1399هـ."};

// The three officer cases differ in their first line, the equivalent civil rank, and in the naval
// allowance, which is 650 for 101, 750 for 104 and 1000 for 109. The two individual cases, 112 and
// 117, differ in the first line alone. The repeated remainder is written out in each case, so a
// change to the daily allowance text has to be made in every case of that group.
INSTANTIATE_TEST_SUITE_P(
    MilitaryAndTeachers, ExactNotesTest,
    ::testing::Values(
        ExactCase{
            "officer ملازم",
            101,
            {"* الرتبة المدنية الموازية المرتبة السابعة", "* علاوة طيران 35% من الراتب الأساسي ",
             "* علاوة بحرية 650 ريال", "* علاوة فنية 400 ريال",
             "* علاوة إرهاب 25% من الراتب الأساسي للمربوط الأول", "",
             " البدل اليومي للضابط المنتدب خارج المملكة",
             " *** البدل اليومي الخارجي للدول العشرة وهي ( امريكا  فنزويلا  فرنسا  اليابان  السويد  جنيف  "
             "كندا - البرازيل  الارجنتين  مسقط  ) وهو كالتالي :  ",
             "1/ من رتبة  ملازم وحتى رتبة نقيب البدل اليومي ( 750 ريال ) عن كل يوم للدول المذكورة اعلاه   ",
             "اما التي لم تذكر فيكون بدلها ( 675 ريال ) 0 ",
             "2/ من رتبة رائد وحتى رتبة عقيد البدل اليومي ( 1125 ريال ) عن كل يوم للدول المذكورة اعلاه  ",
             "اما التي لم تذكر فيكون بدلها ( 1013 ريال ) 0 ",
             " 3/  من رتبة عميد وحتى فريق البدل اليومي (1500 ريال ) عن كل يوم للدول المذكورة اعلاه  ",
             "اما التي لم تذكر فيكون بدلها ( 1350 ريال ) 0 ",
             " 4/ رتبة فريق اول البدل اليومي ( 1875 ريال ) لجميع الدول 0 ",
             "*** اضافة لبدل الانتداب يضاف بدل النقل عن كل يوم ( 20 ريال ) 0 "}},
        ExactCase{
            "officer رائد",
            104,
            {"* الرتبة المدنية الموازية المرتبة العاشرة", "* علاوة طيران 35% من الراتب الأساسي ",
             "* علاوة بحرية 750 ريال", "* علاوة فنية 400 ريال",
             "* علاوة إرهاب 25% من الراتب الأساسي للمربوط الأول", "",
             " البدل اليومي للضابط المنتدب خارج المملكة",
             " *** البدل اليومي الخارجي للدول العشرة وهي ( امريكا  فنزويلا  فرنسا  اليابان  السويد  جنيف  "
             "كندا - البرازيل  الارجنتين  مسقط  ) وهو كالتالي :  ",
             "1/ من رتبة  ملازم وحتى رتبة نقيب البدل اليومي ( 750 ريال ) عن كل يوم للدول المذكورة اعلاه   ",
             "اما التي لم تذكر فيكون بدلها ( 675 ريال ) 0 ",
             "2/ من رتبة رائد وحتى رتبة عقيد البدل اليومي ( 1125 ريال ) عن كل يوم للدول المذكورة اعلاه  ",
             "اما التي لم تذكر فيكون بدلها ( 1013 ريال ) 0 ",
             " 3/  من رتبة عميد وحتى فريق البدل اليومي (1500 ريال ) عن كل يوم للدول المذكورة اعلاه  ",
             "اما التي لم تذكر فيكون بدلها ( 1350 ريال ) 0 ",
             " 4/ رتبة فريق اول البدل اليومي ( 1875 ريال ) لجميع الدول 0 ",
             "*** اضافة لبدل الانتداب يضاف بدل النقل عن كل يوم ( 20 ريال ) 0 "}},
        ExactCase{
            "officer فريق: the fifteenth civil rank, naval 1000",
            109,
            {"* الرتبة المدنية الموازية المرتبة الخامسة عشر", "* علاوة طيران 35% من الراتب الأساسي ",
             "* علاوة بحرية 1000 ريال", "* علاوة فنية 400 ريال",
             "* علاوة إرهاب 25% من الراتب الأساسي للمربوط الأول", "",
             " البدل اليومي للضابط المنتدب خارج المملكة",
             " *** البدل اليومي الخارجي للدول العشرة وهي ( امريكا  فنزويلا  فرنسا  اليابان  السويد  جنيف  "
             "كندا - البرازيل  الارجنتين  مسقط  ) وهو كالتالي :  ",
             "1/ من رتبة  ملازم وحتى رتبة نقيب البدل اليومي ( 750 ريال ) عن كل يوم للدول المذكورة اعلاه   ",
             "اما التي لم تذكر فيكون بدلها ( 675 ريال ) 0 ",
             "2/ من رتبة رائد وحتى رتبة عقيد البدل اليومي ( 1125 ريال ) عن كل يوم للدول المذكورة اعلاه  ",
             "اما التي لم تذكر فيكون بدلها ( 1013 ريال ) 0 ",
             " 3/  من رتبة عميد وحتى فريق البدل اليومي (1500 ريال ) عن كل يوم للدول المذكورة اعلاه  ",
             "اما التي لم تذكر فيكون بدلها ( 1350 ريال ) 0 ",
             " 4/ رتبة فريق اول البدل اليومي ( 1875 ريال ) لجميع الدول 0 ",
             "*** اضافة لبدل الانتداب يضاف بدل النقل عن كل يوم ( 20 ريال ) 0 "}},
        ExactCase{"individual جندي أول",
                  112,
                  {"* الرتبة المدنية الموازية المرتبة الأولى", "",
                   " البدل اليومي في خارج المملكة للأفراد المنتدبين",
                   "** اذا كان الفرد منتدب للدول المذكورة يزداد البدل عن الداخلي 150% وهي ( امريكا ، فرنسا ، "
                   "كندا ، فنزويلا ، اليابان ، البرازيل ، استراليا ، مسقط ، السويد ، الدنمرك ، جنيف ، "
                   "الارجنتين ) يكون البدل كالتالي :",
                   "1/ رتبة رئيس رقباء  ( 375 ريال ) لليوم الواحد.",
                   "2/ من رتبة وكيل رقيب وحتى رقيب اول ( 300 ريال ) لليوم الواحد .",
                   "3/ من رتبة جندي وحتى عريف ( 282.5 ريال ) لليوم الواحد .",
                   "**وإذا كان غير الدول المذكورة اعلاه فيزاد البدل عن البدل الداخلي 125% لذا يكون البدل "
                   "اليومي للدول الغــير مــذكورة اعــلاه كالتالي :",
                   "1/ رتبة رئيس رقباء ( 337.5ريال ) لليوم الواحد .",
                   "2/ من رتبة وكيل رقيب وحتى رقيب اول ( 270ريال ) لليوم الواحد.",
                   "3/ من رتبة جندي وحتى عريف ( 254.25ريال ) لليوم الواحد .",
                   "*** يضاف للفرد المنتدب بالخارج بدل نقل (10 ريال) اضافة لبدل الانتداب حسب الرتبة الموضحة "
                   "اعلاه."}},
        ExactCase{"individual رئيس رقباء",
                  117,
                  {"* الرتبة المدنية الموازية المرتبة السادسة", "",
                   " البدل اليومي في خارج المملكة للأفراد المنتدبين",
                   "** اذا كان الفرد منتدب للدول المذكورة يزداد البدل عن الداخلي 150% وهي ( امريكا ، فرنسا ، "
                   "كندا ، فنزويلا ، اليابان ، البرازيل ، استراليا ، مسقط ، السويد ، الدنمرك ، جنيف ، "
                   "الارجنتين ) يكون البدل كالتالي :",
                   "1/ رتبة رئيس رقباء  ( 375 ريال ) لليوم الواحد.",
                   "2/ من رتبة وكيل رقيب وحتى رقيب اول ( 300 ريال ) لليوم الواحد .",
                   "3/ من رتبة جندي وحتى عريف ( 282.5 ريال ) لليوم الواحد .",
                   "**وإذا كان غير الدول المذكورة اعلاه فيزاد البدل عن البدل الداخلي 125% لذا يكون البدل "
                   "اليومي للدول الغــير مــذكورة اعــلاه كالتالي :",
                   "1/ رتبة رئيس رقباء ( 337.5ريال ) لليوم الواحد .",
                   "2/ من رتبة وكيل رقيب وحتى رقيب اول ( 270ريال ) لليوم الواحد.",
                   "3/ من رتبة جندي وحتى عريف ( 254.25ريال ) لليوم الواحد .",
                   "*** يضاف للفرد المنتدب بالخارج بدل نقل (10 ريال) اضافة لبدل الانتداب حسب الرتبة الموضحة "
                   "اعلاه."}},
        ExactCase{"teacher level", 71, kTeacherLines}, ExactCase{"teacher level", 72, kTeacherLines},
        ExactCase{"teacher level", 73, kTeacherLines}, ExactCase{"teacher level", 74, kTeacherLines},
        ExactCase{"teacher level", 75, kTeacherLines}, ExactCase{"teacher level", 76, kTeacherLines}));

// Every one of the 21 lines ends with CR LF, the last one too.
const std::vector<std::string> kFacultyLines = {
    "1- بدل تفرغ",
    "70%  من أول مربوط الدرجة للأطباء العاملين في مجال تخصصهم.",
    "40% إلى 50% من أول مربوط الدرجة للصيادلة العاملين في مجال تخصصهم.",
    "20% من أول مربوط المرتبة لغير الأطباء من أعضاء هيئة التدريس والمحاضرين والمعيدين الذين يمارسون العمل في "
    "تخصصهم الإكلينيكي في المستشفيات.",
    "2- بدل حاسب آلي",
    "25% كحد أقصى من أول مربوط الدرجة للمتخصصين في مجال الحاسب الآلي العاملين في مجال تخصصهم.",
    "3- مكافأة",
    "( 3000 ) ريال شهرياً لوكيل الجامعة.",
    "( 1000 ) ريال شهرياً للعمداء، وبحد أقصى ( 10.000 ) ريال سنوياً.",
    "( 800 ) ريال شهرياً لوكلاء العمداء وبحد أقصى ( 8000 ) ريال سنوياً.",
    "( 500 ) ريال شهرياً لرؤساء الأقسام أو المراكز العلمية، بحد أقصى ( 5000 ) ريال سنوياً. ",
    "( 10.000 ) ريال سنوياً لأمين المجلس العلمي، إذا كان من أعضاء هيئة التدريس في الجامعة، أما إذا كان من غير "
    "أعضاء هيئة التدريس فيعامل وفق ما يحدده نظام الخدمة المدنية ولوائحه. ",
    "4- بدل الوحدات التدريسية الزائدة",
    "لمن تستعين بهم الجامعة ( من داخل الجامعة ) في إعداد وإلقاء الوحدات التدريسية غير المنهجية عن كل وحدة "
    "تدريسية على النحو الآتي:",
    " ( 300 ) ريال للأستاذ. ",
    " ( 250 ) ريال للأستاذ المشارك.        ",
    " ( 200 ) ريال للأستاذ المساعد. ",
    " ( 150 ) ريال للمحاضر ومدرس اللغة.",
    " ( 100 ) ريال للمعيد.",
    "5- التعويض عن العمل أثناء الإجازة الصيفية",
    "صافي راتب شهرين حد أقصى لمن يكلف بعمله أثناء الإجازة الصيفية من الوكلاء والعمد ووكلائهم ورؤساء الأقسام "
    "والمراكز العلمية وأعضاء هيئة التدريس. "};

// The break is added after each line, not between lines as in WholeText, so the expected text ends
// with CR LF.
TEST(FacultyNotesTest, EveryFacultyRankShowsTheFixedTextWithATrailingBreak) {
    std::string expected;
    for (const std::string& line : kFacultyLines) {
        expected += line + "\r\n";
    }
    // Guards the list itself. If a comma were lost, two neighbouring literals would silently
    // become one entry and the count would fall to 20.
    ASSERT_EQ(kFacultyLines.size(), 21u);
    // The shared text is checked directly first. If this passes and a rank below fails, the fault
    // lies in how the code is matched to the text and not in the wording.
    EXPECT_EQ(FacultyAllowancesText(), expected);
    // Covers the whole faculty band, both ends included. Its neighbours 60 and 66 are among the
    // codes that must give no notes.
    for (RankCode code = 61; code <= 65; ++code) {
        EXPECT_EQ(BuildRankNotes(code), expected) << code;
    }
}

// Codes outside the five cadres: the other scales, the neighbours of every band, the health codes that name
// no level, and values no composition produces.
TEST(RankNotesTest, OtherCodesGiveTheEmptyText) {
    // Having pay figures does not imply having notes: 6, 111 and 1310 have rows in the rank
    // parameters test and still expect an empty text here. Code 111 lies right below 112, which
    // does have notes. The value -911 is the negative of a valid health code, so a lookup that
    // dropped the sign would be noticed, and the two limits of the type try arithmetic on the code
    // at its extremes.
    const RankCode codes[] = {0,
                              1,
                              6,
                              15,
                              31,
                              33,
                              41,
                              44,
                              60,
                              66,
                              70,
                              78,
                              100,
                              110,
                              111,
                              118,
                              121,
                              129,
                              131,
                              139,
                              1310,
                              1010,
                              910,
                              918,
                              920,
                              930,
                              938,
                              940,
                              948,
                              958,
                              970,
                              988,
                              1000,
                              -1,
                              -911,
                              std::numeric_limits<RankCode>::min(),
                              std::numeric_limits<RankCode>::max()};
    for (const RankCode code : codes) {
        // An unknown code is answered with an empty string, not with an error or a default text.
        EXPECT_EQ(BuildRankNotes(code), "") << code;
    }
}

// Every level of every health scale has notes, headed by the full-time allowance (which no health cadre
// lacks) and ending with its group description; the bands of the groups follow the scales.
TEST(RankNotesTest, EveryHealthLevelHasAllowancesAndItsGroup) {
    // A run of health scales that share one group description. Both ends are included, so a group
    // with a single scale has the same number twice.
    struct Band {
        int firstScale;
        int lastScale;
        std::string_view header;
    };

    // The headers repeat the heading lines of the group constants above with the same spacing,
    // including the doubled space in the doctors heading and the spaces that end the pharmacists
    // one. A change to a heading has to be made in both places.
    const Band bands[] = {{91, 93, " مجموعة  الأطباء :"},
                          {94, 94, "مجموعة الصيادلة :    "},
                          {95, 95, "مجموعة الأخصائيين (غير الأطباء ):"},
                          {96, 96, "مجموعة الفنيين : "},
                          {97, 98, "مجموعة المساعدين الصحيين : "}};
    // Stops before the percentage, because that differs between ranks: the cases above expect 70,
    // 45, 40 and 20.
    const std::string_view fullTimeLabel = "* بدل التفرع وفرق ساعات العمل";
    for (const Band& band : bands) {
        for (int scale = band.firstScale; scale <= band.lastScale; ++scale) {
            for (int level = 1; level <= 7; ++level) {
                // Scale 91 with level 1 gives 911, and scale 98 with level 7 gives 987. Eight
                // scales of seven levels make 56 codes.
                const RankCode code = static_cast<RankCode>(scale * 10 + level);
                const std::string notes = BuildRankNotes(code);
                // Searching backwards from position 0 can match at the very start and nowhere
                // else, so the result is 0 when the notes begin with the label and npos otherwise.
                EXPECT_EQ(notes.rfind(fullTimeLabel, 0), 0u) << code;
                // The breaks on both sides make sure that the heading is a line of its own, with
                // something before it and after it. The same words inside a longer line would not
                // count.
                EXPECT_NE(notes.find(std::string("\r\n") + std::string(band.header) + "\r\n"),
                          std::string::npos)
                    << code;
            }
        }
    }
}

}  // namespace
}  // namespace zanbarud
