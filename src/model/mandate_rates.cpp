/*
 * Finds the daily mandate and transport rates of a rank in fixed tables. LookupMandateRates picks
 * the helper for the scale code, and that helper matches the rank's own code, or for teachers the
 * level together with the step. A combination without a row comes back as nullopt, which is
 * different from a row whose rates are zero. Everything here is constant data, so calls can come
 * in any order and leave nothing behind.
 */
#include "model/mandate_rates.hpp"

#include "model/catalogue.hpp"

namespace zanbarud {
namespace {

// Rates are internal mandate / external mandate / internal transport / external transport per day.
// Outside the military scales the mandate rates mostly come in fixed pairs (113 / 169, 525 / 788 …), but
// the rows are the authority: the health assistants' first levels pay 133, and 788 is not 1.5 × 525.

// 1 موظف رسمي
std::optional<MandateRates> CivilServantRates(int rankOwnCode) {
    // Ranks with equal rates share one return, so changing the rates of a single rank means
    // splitting its case out first. A code outside 1 to 15 gives nothing.
    switch (rankOwnCode) {
        case 1:
        case 2:
        case 3:
            return MandateRates{113, 169, 13.33, 13.33};
        case 4:
        case 5:
            return MandateRates{150, 225, 13.33, 13.33};
        case 6:
            return MandateRates{240, 360, 20, 20};
        case 7:
        case 8:
            return MandateRates{300, 450, 20, 20};
        case 9:
        case 10:
        case 11:
            return MandateRates{450, 675, 20, 20};
        case 12:
        case 13:
            return MandateRates{525, 788, 20, 20};
        // Ranks 14 and 15 differ only in internal transport, 20 against 50, so their cases cannot
        // be merged. From rank 14 up, external transport is 300 instead of 20.
        case 14:
            return MandateRates{600, 900, 20, 300};
        case 15:
            return MandateRates{600, 900, 50, 300};
        default:
            return std::nullopt;
    }
}

// 2 مستخدم and 3 عمـال: one rate for every rank.
std::optional<MandateRates> EmployeeAndWorkerRates(int scaleCode, int rankOwnCode) {
    // Any scale other than 2 is tested against the workers' ranks 41 to 44, which holds because
    // the dispatcher sends only 2 and 3 here. The scale and the rank must agree: scale 2 with rank
    // 41 gives nothing.
    const bool known =
        scaleCode == 2 ? (rankOwnCode >= 31 && rankOwnCode <= 33) : (rankOwnCode >= 41 && rankOwnCode <= 44);
    if (!known) return std::nullopt;
    return MandateRates{113, 169, 13.33, 13.33};
}

// 6 هيئة تدريس
std::optional<MandateRates> FacultyRates(int rankOwnCode) {
    // Codes run from the highest rates down: 61 has the largest mandate and 65 the smallest.
    switch (rankOwnCode) {
        case 61:
            return MandateRates{600, 900, 21.66, 300};
        case 62:
        case 63:
            return MandateRates{525, 788, 20, 20};
        case 64:
            return MandateRates{450, 675, 20, 20};
        case 65:
            return MandateRates{300, 450, 20, 20};
        default:
            return std::nullopt;
    }
}

// 7 كادر المدرسين: the mandate rates rise with the step inside each level; transport is 20 / 20 throughout.
struct TeacherStepRange {
    // The level is the rank's own code, 71 to 76, not a number from 1 to 6.
    int level;
    // Steps count from 1, and both ends of the range belong to it.
    int firstStep;
    int lastStep;
    double internalMandate;
    double externalMandate;
};

constexpr double kTeacherTransportRate = 20;

// The ranges of one level follow each other without gap or overlap, so at most one row fits a
// step. A gap would leave its steps without rates, and an overlap would let the earlier row win.
// The last step differs by level: 25 for 71, 72, 73 and 75, 24 for 74, and 20 for 76.
constexpr TeacherStepRange kTeacherRanges[] = {
    // clang-format off
    {71, 1, 6, 240, 360}, {71, 7, 16, 300, 450}, {71, 17, 25, 450, 675},
    {72, 1, 4, 240, 360}, {72, 5, 11, 300, 450}, {72, 12, 25, 450, 675},
    {73, 1, 1, 240, 360}, {73, 2, 7, 300, 450}, {73, 8, 25, 450, 675},
    {74, 1, 5, 300, 450}, {74, 6, 18, 450, 675}, {74, 19, 24, 525, 788},
    {75, 1, 4, 300, 450}, {75, 5, 18, 450, 675}, {75, 19, 25, 525, 788},
    {76, 1, 1, 300, 450}, {76, 2, 14, 450, 675}, {76, 15, 20, 525, 788},
    // clang-format on
};

// Level 72 at step 5 passes over the row for steps 1 to 4 and stops at 5 to 11, giving 300 / 450
// with transport 20 / 20. Step 0, or step 25 of level 74, fits no row and gives nothing.
std::optional<MandateRates> TeacherRates(int level, int step) {
    for (const TeacherStepRange& range : kTeacherRanges) {
        if (range.level == level && step >= range.firstStep && step <= range.lastStep) {
            return MandateRates{range.internalMandate, range.externalMandate, kTeacherTransportRate,
                                kTeacherTransportRate};
        }
    }
    return std::nullopt;
}

// 91 to 98, by level 1 to 7 (the level itself, not the composed rank code).
constexpr MandateRates kHealthRates[8][7] = {
    // 91 طبيب استشاري
    {
        {525, 788, 20, 20},
        {525, 788, 20, 20},
        {525, 788, 20, 20},
        {600, 900, 20, 300},
        {600, 900, 50, 300},
        {600, 900, 50, 300},
        {600, 900, 50, 300},
    },
    // 92 طبيب اخصائي
    {
        {450, 675, 20, 20},
        {450, 675, 20, 20},
        {525, 788, 20, 20},
        {525, 788, 20, 20},
        {600, 900, 20, 300},
        {600, 900, 50, 300},
        {600, 900, 50, 300},
    },
    // 93 طبيب مقيم
    {
        {300, 450, 20, 20},
        {450, 675, 20, 20},
        {450, 675, 20, 20},
        {450, 675, 20, 20},
        {525, 788, 20, 20},
        {525, 788, 20, 20},
        {600, 900, 20, 300},
    },
    // 94 صيدلي
    {
        {300, 450, 20, 20},
        {300, 450, 20, 20},
        {450, 675, 20, 20},
        {450, 675, 20, 20},
        {450, 675, 20, 20},
        {525, 788, 20, 20},
        {525, 788, 20, 20},
    },
    // 95 اخصائي
    {
        {150, 225, 13.33, 13.33},
        {240, 360, 20, 20},
        {300, 450, 20, 20},
        {300, 450, 20, 20},
        {450, 675, 20, 20},
        {450, 675, 20, 20},
        {450, 675, 20, 20},
    },
    // 96 فني
    {
        {150, 225, 13.33, 13.33},
        {240, 360, 20, 20},
        {300, 450, 20, 20},
        {300, 450, 20, 20},
        {450, 675, 20, 20},
        {450, 675, 20, 20},
        {450, 675, 20, 20},
    },
    // 97 مساعد صحي أ
    {
        {150, 225, 0, 0},
        {150, 225, 0, 0},
        {240, 360, 0, 0},
        {300, 450, 0, 0},
        {300, 450, 0, 0},
        {450, 675, 0, 0},
        {450, 675, 0, 0},
    },
    // 98 مساعد صحي ب
    {
        {133, 169, 0, 0},
        {133, 169, 0, 0},
        {150, 225, 0, 0},
        {150, 225, 0, 0},
        {240, 360, 0, 0},
        {240, 360, 0, 0},
        {300, 450, 0, 0},
    },
};

std::optional<MandateRates> HealthRates(int scaleCode, int level) {
    // The level arrives unchecked from the caller, and level 0 would read before the start of the
    // row, so the bounds are tested before the table is touched.
    if (level < 1 || level > 7) return std::nullopt;
    // The scale is not tested here; the IsHealthScale check in LookupMandateRates guarantees 91 to
    // 98, hence rows 0 to 7. Scale 93 at level 2 reads row 2, column 1: 450 / 675.
    return kHealthRates[scaleCode - 91][level - 1];
}

// 100 الضباط
std::optional<MandateRates> OfficerRates(int rankOwnCode) {
    // Up to 109 the external rate is 2.5 times the internal one (300 gives 750), but 1010 breaks
    // that pattern with 1125 / 1875, so the external rate cannot be computed from the internal
    // one.
    switch (rankOwnCode) {
        case 101:
        case 102:
        case 103:
            return MandateRates{300, 750, 20, 20};
        case 104:
        case 105:
        case 106:
            return MandateRates{450, 1125, 20, 20};
        case 107:
        case 108:
        case 109:
            return MandateRates{600, 1500, 20, 20};
        case 1010:
            return MandateRates{1125, 1875, 20, 20};
        default:
            return std::nullopt;
    }
}

// 101 الأفراد
std::optional<MandateRates> EnlistedRates(int rankOwnCode) {
    // The external rate is 2.5 times the internal one in all three rows, which is where the
    // fraction in 282.5 comes from.
    switch (rankOwnCode) {
        case 111:
        case 112:
        case 113:
            return MandateRates{113, 282.5, 5, 10};
        case 114:
        case 115:
        case 116:
            return MandateRates{120, 300, 5, 10};
        case 117:
            return MandateRates{150, 375, 5, 10};
        default:
            return std::nullopt;
    }
}

// 102 القضاة: the head of the cassation board (1310) has no rates.
std::optional<MandateRates> JudgeRates(int rankOwnCode) {
    switch (rankOwnCode) {
        case 131:
            return MandateRates{300, 450, 20, 30};
        case 132:
        case 133:
        case 134:
            return MandateRates{450, 675, 20, 30};
        case 135:
        case 136:
        case 137:
            return MandateRates{525, 788, 20, 30};
        case 138:
            return MandateRates{600, 900, 20, 300};
        // An internal transport of 0 is a rate in its own right: the caller receives a filled
        // result, not nullopt.
        case 139:
            return MandateRates{1125, 1875, 0, 500};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<MandateRates> LookupMandateRates(int scaleCode, int rankOwnCode, int step) {
    // Health scales leave before the switch, and they need the plain level here. A composed key
    // such as 911 would fail the 1 to 7 check and give nothing.
    if (IsHealthScale(scaleCode)) return HealthRates(scaleCode, rankOwnCode);
    switch (scaleCode) {
        case 1:
            return CivilServantRates(rankOwnCode);
        case 2:
        case 3:
            return EmployeeAndWorkerRates(scaleCode, rankOwnCode);
        case 6:
            return FacultyRates(rankOwnCode);
        case 7:
            // Only this branch reads the step; for the other scales its value has no effect on the
            // result.
            return TeacherRates(rankOwnCode, step);
        case 100:
            return OfficerRates(rankOwnCode);
        case 101:
            return EnlistedRates(rankOwnCode);
        case 102:
            return JudgeRates(rankOwnCode);
        default:
            // 8 (daily wage) and 103 (investigation and prosecution) carry no mandate rates.
            return std::nullopt;
    }
}

}  // namespace zanbarud
