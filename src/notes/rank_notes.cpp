/*
 * Turns a rank code into the multi-line notes text for that rank, or into an empty string when its
 * band has none. BuildRankNotes picks the band from the code: faculty and teacher codes get one
 * constant text, while officer, individual and health codes go to a builder that looks up a table
 * row and joins it with fixed wording. The health path is the longest, since it first gathers six
 * allowance values, then writes a line for each one above zero, then adds the description of the
 * job group. Everything here is constant data and functions without state, so calls may come in
 * any order.
 */
#include "notes/rank_notes.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/health_hours_allowance.hpp"
#include "model/numbers.hpp"

namespace zanbarud {
namespace {

// The same CR LF that the long texts below carry inside them, so assembled lines and fixed
// paragraphs break alike.
constexpr std::string_view kLineBreak = "\r\n";

// The six allowances of a health rank, in the order their lines are listed.
enum HealthAllowance {
    // Must stay first: it is the one allowance missing from kHealthScales, and the loop that
    // copies the others starts right after it and subtracts 1 to find their place.
    FullTimePercent,
    // A percentage like the one before it, but kept in kHealthScales, where it is entry 0 of each
    // scale's values.
    ForensicPercent,
    // From here on the values are riyal amounts, and this one may be a range such as "500-1500".
    PsychiatricAmount,
    IsolationAmount,
    TransportAmount,
    // "0" in scales 91 to 94 and "500" in 95 to 98, so the last line of the list appears for the
    // latter only.
    AmbulanceAmount,
    // Not an allowance but the size of the row and of the line table. A new allowance goes before
    // it and needs an entry at the same position in kHealthAllowanceLines and in every scale of
    // kHealthScales.
    kHealthAllowanceCount
};

using HealthAllowanceRow = std::array<std::string, kHealthAllowanceCount>;
using LevelValues = std::array<std::string_view, kHealthLevelCount>;  // levels 1 to 7

// Each health scale numbers its levels 1 to 7; a rank code is the scale code followed by the level digit.
// The first allowance, the hours allowance, is the one the step details pay: its percentages are
// HealthHoursAllowancePercent's, not kept here.
struct HealthScaleAllowances {
    // The rank code without its last digit: 96 for the codes 961 to 967.
    int scaleCode;
    // One entry shorter than the enum because the hours allowance is not stored, so an allowance
    // `kind` is found at values[kind - 1]. The inner index is the level minus 1.
    std::array<LevelValues, kHealthAllowanceCount - 1> values;  // from ForensicPercent on, then by level
};

// Values are kept as the texts shown: a range such as "500-1500" is printed as it stands. "0" means the
// cadre does not receive that allowance.
constexpr std::array<HealthScaleAllowances, 8> kHealthScales = {{
    {91,
     {{{"50", "50", "50", "50", "40", "40", "40"},
       {"3000", "3000", "3000", "3000", "3000", "3000", "3000"},
       {"1500", "1500", "1500", "1500", "1500", "1500", "1500"},
       {"600", "600", "600", "600", "600", "600", "600"},
       {"0", "0", "0", "0", "0", "0", "0"}}}},
    {92,
     {{{"50", "50", "50", "50", "40", "40", "40"},
       {"2500", "2500", "2500", "2500", "2500", "2500", "2000"},
       {"1250", "1250", "1250", "1250", "1250", "1250", "1000"},
       {"600", "600", "600", "600", "600", "600", "600"},
       {"0", "0", "0", "0", "0", "0", "0"}}}},
    {93,
     {{{"50", "50", "50", "50", "40", "40", "40"},
       {"2000", "2000", "2000", "2000", "2000", "2000", "2000"},
       {"1000", "1000", "1000", "1000", "1000", "1000", "1000"},
       {"600", "600", "600", "600", "600", "600", "600"},
       {"0", "0", "0", "0", "0", "0", "0"}}}},
    {94,
     {{{"0", "0", "0", "0", "0", "0", "0"},
       {"500", "500", "500", "500", "500", "500", "500"},
       {"500", "500", "500", "500", "500", "500", "500"},
       {"600", "600", "600", "600", "600", "600", "600"},
       {"0", "0", "0", "0", "0", "0", "0"}}}},
    {95,
     {{{"0", "0", "0", "0", "0", "0", "0"},
       {"500-1500", "500-1500", "500-1500", "500-1500", "500-1500", "500-1500", "500-1500"},
       {"200-1000", "200-1000", "200-1000", "200-1000", "200-1000", "200-1000", "200-1000"},
       {"600", "600", "600", "600", "600", "600", "600"},
       {"500", "500", "500", "500", "500", "500", "500"}}}},
    {96,
     {{{"50", "50", "50", "50", "40", "40", "40"},
       {"500-1500", "500-1500", "500-1500", "500-1500", "500-1500", "500-1500", "500-1500"},
       {"1000", "1000", "1000", "1000", "1000", "1000", "1000"},
       {"400", "600", "600", "600", "600", "600", "600"},
       {"500", "500", "500", "500", "500", "500", "500"}}}},
    {97,
     {{{"25", "25", "25", "25", "25", "25", "25"},
       {"1200", "1200", "1200", "1200", "1200", "1200", "1200"},
       {"1200", "1200", "1200", "1200", "1200", "1200", "1200"},
       {"400", "600", "600", "600", "600", "600", "600"},
       {"500", "500", "500", "500", "500", "500", "500"}}}},
    {98,
     {{{"25", "25", "25", "25", "25", "25", "25"},
       {"800", "800", "800", "800", "800", "800", "800"},
       {"600", "600", "600", "600", "600", "600", "600"},
       {"400", "600", "600", "600", "600", "600", "600"},
       {"500", "500", "500", "500", "500", "500", "500"}}}},
}};

// The wording around one allowance value. The line reads label, one space, value, unit, so the
// label carries no space at its end and the unit brings its own where it wants one.
struct HealthAllowanceLine {
    std::string_view label;
    std::string_view unit;  // the percent units follow the value directly; the riyal unit starts with a space
    // False only for the ambulance line, the last of the list: the break after it comes from the
    // group description instead.
    bool lineBreakAfter;
};

// Indexed by HealthAllowance, so the order here must follow the enumerators; swapping two entries
// would put a value under another allowance's label without any compile error.
constexpr std::array<HealthAllowanceLine, kHealthAllowanceCount> kHealthAllowanceLines = {{
    {"* بدل التفرع وفرق ساعات العمل", "% من أول مربوط المستوى", true},
    {"* بدل مزاولة الطب الشرعي", "% من بداية المستوى", true},
    {"* بدل العمل في المستشفيات والعيادة النفسية مبلغ ثابت يصرف شهريا", " ريال", true},
    {"* بدل العمل في أقسام العزل ومستشفيات الجذام مبلغ ثابت يصرف شهريا", " ريال", true},
    {"* بدل النقل الشهري", " ريال", true},
    {"* بدل قيادة سيارة إسعاف مبلغ ثابت يصرف شهريا", " ريال", false},
}};

// The job group a health rank belongs to, described after its allowance lines.
struct HealthGroup {
    // Both ends of the band are inclusive, and a band may span several scales: 911 to 937 takes in
    // 91, 92 and 93. It also covers numbers that are no level, which HealthNotes has turned away
    // before it looks at the bands.
    RankCode first;
    RankCode last;
    // The number of leading breaks depends on how the allowance lines end. For 911 the ambulance
    // value is "0", so the text already ends with the transport line's break and one more leaves a
    // blank line. For 961 the ambulance line ends without a break, so two are needed for the same
    // gap.
    std::string_view description;  // starts with the line break(s) that separate it from the allowances
};

// The bands must not overlap, because HealthNotes appends the description of each band that holds
// the code and does not stop at the first.
constexpr std::array<HealthGroup, 5> kHealthGroups = {{
    // doctors
    {911, 937,
     "\r\n"
     " مجموعة  الأطباء :\r\n"
     " هي المجموعة التي تتعلق أعمال فئاتها بالطب البشري أو بطب الأسنان، ويشترط لشغل وظائفها كحد أدنى للتعيين "
     "الحصول على درجة البكالوريوس في الطب والجراحة أو في طب الأسنان بعد إكمال فترة التدريب العملي المطلوبة "
     "لذلك، وتتكون هذه المجموعة من الفئات الثلاث الآتية :\r\n"
     "1-1– طبيب مقيم 0\r\n"
     "1-2– طبيب أخصائي 0\r\n"
     "1-3– طبيب استشاري 0\r\n"
     "ويتم تحديد التخصصات والمجالات الطبية والمسميات التنظيمية لكل فئة من الفئات السابقة بالاتفاق بين وزارة "
     "الخدمة المدنية والوزارة، وفقاً لما نصت عليه المادة الثانية من لائحة الوظائف الصحية."},
    // pharmacists
    {941, 947,
     "\r\n"
     "\r\n"
     "مجموعة الصيادلة :    \r\n"
     "وهي المجموعة التي تتعلق أعمالها بالصيدلة، وتشمل أعمال تركيب الأدوية وتحضيرها وحفظها وصرفها للمرضى وفق "
     "الوصفات الطبية، وإرشاد المرضى إلى طريقة استعمالها، ولهذه المجموعة مسمى تصنيفي واحد هو ( صيدلي )، أما "
     "المسميات التنظيمية للوظائف التي تندرج تحت هذا المسمى فيتم تحديدها بالاتفاق بين وزارة الخدمة المدنية "
     "والوزارة."},
    // specialists
    {951, 957,
     "\r\n"
     "\r\n"
     "مجموعة الأخصائيين (غير الأطباء ):\r\n"
     "وتشمل الأخصائيين والتقنيين من غير الأطباء الذين تتعلق أعمالهم بالمجالات الصحية المساندة للعمل الطبي، "
     "ويشترط للتعيين في وظائف هذه المجموعة كحد أدنى الحصول على مؤهل جامعي في مجال التخصص، ولهذه المجموعة "
     "مسمى تصنيفي واحد هو ( أخصائي )، أما المسميات التنظيمية للوظائف التي تندرج تحته فيتم تحديدها بالاتفاق "
     "بين وزارة الخدمة المدنية والوزارة.\r\n"
     "وتشمل:-\r\n"
     " أخصائي أشعة – أخصائي مختبر – أخصائي علاج طبيعي – أخصائي علاج وظيفي – أخصائي تغذية علاجية – أخصائي "
     "تخدير – أخصائي بصريات – أخصائي سمعيات – أخصائي علاج نطق وتخاطب – أخصائي أجهزة طبية – أخصائي صحة عامة – "
     "أخصائي وبائيات – أخصائي تثقيف صحي – أخصائي تمريض – أخصائي قبالة – أخصائي نفسي (المستشفيات والعيادات "
     "النفسية) – أخصائي اجتماعي (المستشفيات والمراكز الصحية) – أخصائي صحة بيئة (المستشفيات والمراكز الصحية "
     "والمختبرات) – أخصائي سجلات طبية (المستشفيات) – أخصائي بنك دم (المستشفيات ومراكز نقل الدم) – أخصائي "
     "أطراف صناعية (مراكز التأهيل الطبي) – أخصائي طب نووي (المستشفيات المرجعية)"},
    // technicians
    {961, 967,
     "\r\n"
     "\r\n"
     "مجموعة الفنيين : \r\n"
     "وتشمل الفنيين من ذوي التخصصات الصحية المساندة الذين يعملون تحت إشراف الأطباء والأخصائيين، ويشترط "
     "للتعيين في وظائف هذه المجموعة كحد أدنى اجتياز برنامج إعدادي متخصص في مجال العمل لا تقل مدته عن ثلاث "
     "سنوات بعد المرحلة المتوسطة، ولهذه المجموعة مسمى تصنيفي واحد هو ( فني )، أما المسميات التنظيمية للوظائف "
     "التي تندرج تحت هذا المسمى فيتم تحديدها بالاتفاق بين وزارة الخدمة المدنية والوزارة.\r\n"
     "وتشمل :- \r\n"
     "فني أشعة – فني مختبر – فني تمريض – فني صيدلة – فني علاج طبيعي – فني تخدير – فني عمليات – فني أسنان – "
     "فني بصريات – فني سمعيات – فني أجهزة طبية – فني صحة بيئة – فني تغذية – فني سجلات طبية – فني إحصاء صحي – "
     "فني نفسي (المستشفيات والعيادات النفسية) – فني بنك دم (المستشفيات ومراكز نقل الدم) – فني أطراف صناعية "
     "(مراكز التأهيل الطبي) – فني رقابة أغذية (المختبرات والمنافذ) – فني طب نووي (المستشفيات المرجعية) – فني "
     "تعقيم (غرف العمليات وأقسام التعقيم المركزي) – فني رسم قلب – فني غسيل كلى (مراكز الكلى الصناعية) – فني "
     "عناية مركزة"},
    // health assistants
    {971, 987,
     "\r\n"
     "\r\n"
     "مجموعة المساعدين الصحيين : \r\n"
     "وتشمل المساعدين الصحيين الذين يقومون بأعمال مساعدة للفئات الصحية الأخرى في تقديم الرعاية المباشرة "
     "للمرضى ونقلهم وإسعافهم، ويعملون تحت إشراف تلك الفئات وتوجيهها، ويندرج تحت هذه المجموعة المسميان "
     "التصنيفيان الآتيان :\r\n"
     "5-1 – مساعد صحي (أ) 0\r\n"
     "5-2 – مساعد صحي (ب)0\r\n"
     "أما المسميات التنظيمية وكذلك مستويات التعليم والتدريب والخبرة المطلوبة لشغل وظائف هذه المجموعة فيتم "
     "تحديدها وتعديلها بالاتفاق بين وزارة الخدمة المدنية والوزارة، وفقاً لطبيعة العمل ومتطلبات كل وظيفة من "
     "وظائفها ومسؤولياتها.\r\n"
     "وتنقسم الى قسمين :\r\n"
     "- مساعد صحي (أ) :  وتشمل : – مساعدة قابلة – مسعف – سائق  -  مساعد ممرض 0\r\n"
     "-  مساعد صحي (ب): وتشمل :-    مساعد ممرض – مساعد مسعف – سائق 0"},
}};

// Collects the six values of one health rank in enum order, the first from the shared hours table
// and the other five from kHealthScales. An empty result means that one of the two sources does
// not know the code.
std::optional<HealthAllowanceRow> FindHealthAllowanceRow(RankCode code) {
    // The code splits into scale and level by its last decimal digit: 961 gives scale 96 and level
    // 1.
    const int scaleCode = code / 10;
    const int level = code % 10;
    const std::optional<int> hoursPercent = HealthHoursAllowancePercent(scaleCode, level);
    // This test also guards the indexing below. The level is used as level - 1 with no range check
    // of its own, so a code ending in 0 that got past here would read before the start of the
    // array.
    if (!hoursPercent) {
        return std::nullopt;
    }
    for (const HealthScaleAllowances& scale : kHealthScales) {
        if (scale.scaleCode == scaleCode) {
            // Holds strings rather than views because the hours percentage is made into text here
            // and needs an owner; the table's texts are copied in beside it.
            HealthAllowanceRow row;
            row[FullTimePercent] = std::to_string(*hoursPercent);
            // Starts after FullTimePercent, which is already filled and has no entry in the table.
            for (int kind = FullTimePercent + 1; kind < kHealthAllowanceCount; ++kind) {
                // For code 961 and TransportAmount (4) this reads values[3][0], which is "400";
                // for 962 it reads values[3][1], "600".
                row[kind] = scale.values[kind - 1][level - 1];
            }
            return row;
        }
    }
    // Reached when the hours table accepts a scale that kHealthScales lacks. The whole row is then
    // given up, so a scale added in one place only shows no notes at all rather than a single
    // line.
    return std::nullopt;
}

// Writes the allowance lines first and the group description after them, an order the descriptions
// count on since they open with their own line breaks.
std::string HealthNotes(RankCode code) {
    // A code inside the health range that names no level of a health scale (918, 940 ...) has no row:
    // it shows nothing rather than a group description without allowances.
    const std::optional<HealthAllowanceRow> row = FindHealthAllowanceRow(code);
    if (!row) {
        return {};
    }
    std::string text;
    // Runs in enum order, which is therefore the order on screen. For 941 the forensic and
    // ambulance values are "0", so both lines are left out and no gap remains where they would
    // stand.
    for (int kind = 0; kind < kHealthAllowanceCount; ++kind) {
        const std::string& value = (*row)[kind];
        // "0" marks an allowance the cadre does not get; a range counts by its lower bound.
        if (ParseNumber(value) > 0) {
            const HealthAllowanceLine& line = kHealthAllowanceLines[kind];
            // Appends the stored text, not the parsed number: "500-1500" parses as 500, which is
            // enough for the test above, but must be shown whole.
            text.append(line.label).append(" ").append(value).append(line.unit);
            // The break belongs to the line it follows, so a skipped allowance takes its break
            // with it.
            if (line.lineBreakAfter) {
                text.append(kLineBreak);
            }
        }
    }
    // Every scale in kHealthScales falls inside one of these bands, so a code that has a row gets
    // exactly one description. A new scale would need a band as well, or its notes would end after
    // the allowances.
    for (const HealthGroup& group : kHealthGroups) {
        if (code >= group.first && code <= group.last) {
            text.append(group.description);
        }
    }
    return text;
}

// The labels meant to be followed by a value end with a space, since the officer and individual
// builders append the value directly.
constexpr std::string_view kParallelCivilRankLabel = "* الرتبة المدنية الموازية ";
// A complete line, unlike its neighbours: the percentage is the same for all officers, so nothing
// from the rank's row is added to it.
constexpr std::string_view kFlightAllowanceLine = "* علاوة طيران 35% من الراتب الأساسي ";
constexpr std::string_view kNavalAllowanceLabel = "* علاوة بحرية ";
// Starts with a space because the amount is appended just before it.
constexpr std::string_view kRiyalUnit = " ريال";

// Officer notes from the technical allowance on: the same for every officer rank.
constexpr std::string_view kOfficerNotesTail =
    "* علاوة فنية 400 ريال\r\n"
    "* علاوة إرهاب 25% من الراتب الأساسي للمربوط الأول\r\n"
    "\r\n"
    " البدل اليومي للضابط المنتدب خارج المملكة\r\n"
    " *** البدل اليومي الخارجي للدول العشرة وهي ( امريكا  فنزويلا  فرنسا  اليابان  السويد  جنيف  كندا - "
    "البرازيل  الارجنتين  مسقط  ) وهو كالتالي :  \r\n"
    "1/ من رتبة  ملازم وحتى رتبة نقيب البدل اليومي ( 750 ريال ) عن كل يوم للدول المذكورة اعلاه   \r\n"
    "اما التي لم تذكر فيكون بدلها ( 675 ريال ) 0 \r\n"
    "2/ من رتبة رائد وحتى رتبة عقيد البدل اليومي ( 1125 ريال ) عن كل يوم للدول المذكورة اعلاه  \r\n"
    "اما التي لم تذكر فيكون بدلها ( 1013 ريال ) 0 \r\n"
    " 3/  من رتبة عميد وحتى فريق البدل اليومي (1500 ريال ) عن كل يوم للدول المذكورة اعلاه  \r\n"
    "اما التي لم تذكر فيكون بدلها ( 1350 ريال ) 0 \r\n"
    " 4/ رتبة فريق اول البدل اليومي ( 1875 ريال ) لجميع الدول 0 \r\n"
    "*** اضافة لبدل الانتداب يضاف بدل النقل عن كل يوم ( 20 ريال ) 0 ";

// Individual notes after the parallel civil rank: the same for every rank that has them.
constexpr std::string_view kIndividualNotesTail =
    "\r\n"
    " البدل اليومي في خارج المملكة للأفراد المنتدبين\r\n"
    "** اذا كان الفرد منتدب للدول المذكورة يزداد البدل عن الداخلي 150% وهي ( امريكا ، فرنسا ، كندا ، فنزويلا "
    "، اليابان ، البرازيل ، استراليا ، مسقط ، السويد ، الدنمرك ، جنيف ، الارجنتين ) يكون البدل كالتالي :\r\n"
    "1/ رتبة رئيس رقباء  ( 375 ريال ) لليوم الواحد.\r\n"
    "2/ من رتبة وكيل رقيب وحتى رقيب اول ( 300 ريال ) لليوم الواحد .\r\n"
    "3/ من رتبة جندي وحتى عريف ( 282.5 ريال ) لليوم الواحد .\r\n"
    "**وإذا كان غير الدول المذكورة اعلاه فيزاد البدل عن البدل الداخلي 125% لذا يكون البدل اليومي للدول "
    "الغــير مــذكورة اعــلاه كالتالي :\r\n"
    "1/ رتبة رئيس رقباء ( 337.5ريال ) لليوم الواحد .\r\n"
    "2/ من رتبة وكيل رقيب وحتى رقيب اول ( 270ريال ) لليوم الواحد.\r\n"
    "3/ من رتبة جندي وحتى عريف ( 254.25ريال ) لليوم الواحد .\r\n"
    "*** يضاف للفرد المنتدب بالخارج بدل نقل (10 ريال) اضافة لبدل الانتداب حسب الرتبة الموضحة اعلاه.";

// Shown as it stands for each teacher code, with no part that varies by level.
constexpr std::string_view kTeacherNotes =
    "* 12.5% ـ 75% من الراتب مكافأة العاملين في المناطق الجبلية في جيزان، قرار مجلس الوزراء رقم 1227 في "
    "24/7/1396هـ، وقرار مجلس الوزراء رقم 101 لعام 1405هـ. \r\n"
    "* 75 ريال للحصة مكافأة عن الحصة الإضافية للمدرس، قرار مجلس الخدمة المدنية رقم 822 لعام 1404هـ.\r\n"
    "* 20 – 30% من الراتب للعاملين في التعليم الخاص ـ معاهد الأمل ـ الصم والبكم، قرار مجلس الخدمة المدنية "
    "رقم 142 لعام 1399هـ.";

// Serves two callers: the notes of codes 61 to 65 and FacultyAllowancesText. An edit here changes
// both.
constexpr std::string_view kFacultyAllowancesText =
    "1- بدل تفرغ\r\n"
    "70%  من أول مربوط الدرجة للأطباء العاملين في مجال تخصصهم.\r\n"
    "40% إلى 50% من أول مربوط الدرجة للصيادلة العاملين في مجال تخصصهم.\r\n"
    "20% من أول مربوط المرتبة لغير الأطباء من أعضاء هيئة التدريس والمحاضرين والمعيدين الذين يمارسون العمل في "
    "تخصصهم الإكلينيكي في المستشفيات.\r\n"
    "2- بدل حاسب آلي\r\n"
    "25% كحد أقصى من أول مربوط الدرجة للمتخصصين في مجال الحاسب الآلي العاملين في مجال تخصصهم.\r\n"
    "3- مكافأة\r\n"
    "( 3000 ) ريال شهرياً لوكيل الجامعة.\r\n"
    "( 1000 ) ريال شهرياً للعمداء، وبحد أقصى ( 10.000 ) ريال سنوياً.\r\n"
    "( 800 ) ريال شهرياً لوكلاء العمداء وبحد أقصى ( 8000 ) ريال سنوياً.\r\n"
    "( 500 ) ريال شهرياً لرؤساء الأقسام أو المراكز العلمية، بحد أقصى ( 5000 ) ريال سنوياً. \r\n"
    "( 10.000 ) ريال سنوياً لأمين المجلس العلمي، إذا كان من أعضاء هيئة التدريس في الجامعة، أما إذا كان من غير "
    "أعضاء هيئة التدريس فيعامل وفق ما يحدده نظام الخدمة المدنية ولوائحه. \r\n"
    "4- بدل الوحدات التدريسية الزائدة\r\n"
    "لمن تستعين بهم الجامعة ( من داخل الجامعة ) في إعداد وإلقاء الوحدات التدريسية غير المنهجية عن كل وحدة "
    "تدريسية على النحو الآتي:\r\n"
    " ( 300 ) ريال للأستاذ. \r\n"
    " ( 250 ) ريال للأستاذ المشارك.        \r\n"
    " ( 200 ) ريال للأستاذ المساعد. \r\n"
    " ( 150 ) ريال للمحاضر ومدرس اللغة.\r\n"
    " ( 100 ) ريال للمعيد.\r\n"
    "5- التعويض عن العمل أثناء الإجازة الصيفية\r\n"
    "صافي راتب شهرين حد أقصى لمن يكلف بعمله أثناء الإجازة الصيفية من الوكلاء والعمد ووكلائهم ورؤساء الأقسام "
    "والمراكز العلمية وأعضاء هيئة التدريس. \r\n";

// The two pieces of the officer notes that differ between ranks; the remaining lines are shared
// constants.
struct OfficerRow {
    RankCode code;
    std::string_view parallelCivilRank;
    // Kept as text because it is only printed, never calculated with; the riyal unit is added when
    // the line is built.
    std::string_view navalAllowance;
};

// Has a row for each code from 101 to 109, the same band that BuildRankNotes sends to
// OfficerNotes. The two must be changed together, or a rank falls through to empty notes.
constexpr std::array<OfficerRow, 9> kOfficers = {{
    {101, "المرتبة السابعة", "650"},
    {102, "المرتبة الثامنة", "650"},
    {103, "المرتبة التاسعة", "750"},
    {104, "المرتبة العاشرة", "750"},
    {105, "المرتبة الحادية عشر", "800"},
    {106, "المرتبة الثانية عشر", "800"},
    {107, "المرتبة الثالثة عشر", "1000"},
    {108, "المرتبة الرابعة عشر", "1000"},
    {109, "المرتبة الخامسة عشر", "1000"},
}};

// Only the parallel civil rank varies here, as the travel rates for all individual ranks are
// listed together in the shared tail.
struct IndividualRow {
    RankCode code;
    std::string_view parallelCivilRank;
};

// Covers 112 to 117 without a gap, matching the band tested in BuildRankNotes.
constexpr std::array<IndividualRow, 6> kIndividuals = {{
    {112, "المرتبة الأولى"},
    {113, "المرتبة الثانية"},
    {114, "المرتبة الثالثة"},
    {115, "المرتبة الرابعة"},
    {116, "المرتبة الخامسة"},
    {117, "المرتبة السادسة"},
}};

// Finds the rank's row by code, then puts its three own lines before the shared tail. For 103 the
// naval line carries 750 between its label and the riyal unit.
std::string OfficerNotes(RankCode code) {
    for (const OfficerRow& row : kOfficers) {
        if (row.code == code) {
            std::string text;
            text.append(kParallelCivilRankLabel).append(row.parallelCivilRank).append(kLineBreak);
            text.append(kFlightAllowanceLine).append(kLineBreak);
            text.append(kNavalAllowanceLabel)
                .append(row.navalAllowance)
                .append(kRiyalUnit)
                .append(kLineBreak);
            text.append(kOfficerNotesTail);
            return text;
        }
    }
    // A code without a row gives no notes, not even the shared tail.
    return {};
}

// Works like OfficerNotes with a single line of its own. The tail opens with a line break, so
// together with the one added after the civil rank it leaves a blank line between them.
std::string IndividualNotes(RankCode code) {
    for (const IndividualRow& row : kIndividuals) {
        if (row.code == code) {
            std::string text;
            text.append(kParallelCivilRankLabel).append(row.parallelCivilRank).append(kLineBreak);
            text.append(kIndividualNotesTail);
            return text;
        }
    }
    return {};
}

}  // namespace

// The view points at a constant with static lifetime, so a caller may keep it without copying.
std::string_view FacultyAllowancesText() { return kFacultyAllowancesText; }

// The bands do not overlap, so the order of the tests does not affect the result. The string
// returned is the caller's own, even where the text is a constant.
std::string BuildRankNotes(RankCode code) {
    if (code >= 61 && code <= 65) {
        return std::string(kFacultyAllowancesText);
    }
    // Wider than the set of real levels; codes in it that are none, such as 918, are sorted out in
    // HealthNotes and come back empty.
    if (code >= 911 && code <= 987) {
        return HealthNotes(code);
    }
    // The codes 110 and 111, between this band and the next, belong to neither and end in the
    // empty result below.
    if (code >= 101 && code <= 109) {
        return OfficerNotes(code);
    }
    if (code >= 112 && code <= 117) {
        return IndividualNotes(code);
    }
    // 77 is not a level today; the whole band is kept for teachers so a seventh level would get the lines.
    if (code >= 71 && code <= 77) {
        return std::string(kTeacherNotes);
    }
    // An empty string is the normal answer for a rank without notes, not an error.
    return {};
}

}  // namespace zanbarud
