#pragma once

// The fixed texts of the career and salary search window, in one place; the texts it composes are
// assembled from these pieces in the order each comment gives.

#include <string_view>

namespace zanbarud::form6_texts {

inline constexpr std::string_view kCaption = "المسار الوظيفي والبحث بالراتب";
// The tabs Option1(0) and Option1(1), and the captions of their pages Frame1 and Frame2.
inline constexpr std::string_view kTabCaptions[] = {"المسار الوظيفي", "البحث بالراتب"};

// Under both pages.
inline constexpr std::string_view kPrintButton = "طباعة";      // Command3
inline constexpr std::string_view kCopyButton = "نسخ الجدول";  // Command4

// Between the parts of a heading: the starting point's, the printed career page's title.
inline constexpr std::string_view kPartSeparator = " - ";

// Career page: Label1, the starting point: kStartFrom, scale, kPartSeparator, rank, kStartStep, step.
inline constexpr std::string_view kStartFrom = "يبدأ من: ";
inline constexpr std::string_view kStartStep = " - الدرجة ";
// Over Combo1, Combo2 and Combo3.
inline constexpr std::string_view kYearsHeading = "عدد السنوات";
inline constexpr std::string_view kServiceHeading = "الخدمة عند البدء";
inline constexpr std::string_view kRateHeading = "غلاء المعيشة";
// The planned promotions: Combo4, Combo5, Command1, Command2 and List1, whose entries read
// kPlanYear, year, kPlanRankSeparator, rank.
inline constexpr std::string_view kPromotionYearHeading = "ترقية في السنة";
inline constexpr std::string_view kPromotionRankHeading = "إلى";
inline constexpr std::string_view kAddButton = "إضافة";
inline constexpr std::string_view kRemoveButton = "حذف";
inline constexpr std::string_view kPlanCaption = "الترقيات المخططة";
inline constexpr std::string_view kPlanYear = "السنة ";
inline constexpr std::string_view kPlanRankSeparator = ": ";
// Label6, when the choices cannot be projected.
inline constexpr std::string_view kCannotProject = "لا يمكن حساب المسار لهذا الاختيار";
// The columns List2(0) to List2(5).
inline constexpr std::string_view kCareerColumnHeadings[] = {"السنة",   "المرتبة", "الدرجة",
                                                             "الأساسي", "الصافي",  "مع غلاء المعيشة"};
// The chart: its axes and its two series.
inline constexpr std::string_view kChartYearAxis = "السنة";
inline constexpr std::string_view kChartSalaryAxis = "الراتب (ريال)";
inline constexpr std::string_view kChartBasicSeries = "الأساسي";
inline constexpr std::string_view kChartNetSeries = "الصافي";
// Label5 and its heading Label4; its tooltip reads kServiceAtEnd, years, kLastBasic, basic salary.
inline constexpr std::string_view kPensionHeading = "الراتب التقاعدي في نهاية المدة";
inline constexpr std::string_view kNoPension = "لا يستحق";
inline constexpr std::string_view kServiceAtEnd = "سنوات الخدمة في نهاية المدة ";
inline constexpr std::string_view kLastBasic = "، والراتب الأساسي الأخير ";
// The printed career page's title: Label1, kPartSeparator, years, kYearsUnit, then, when there is a
// pension, kTitlePension and the pension.
inline constexpr std::string_view kYearsUnit = " سنة";
inline constexpr std::string_view kTitlePension = " - الراتب التقاعدي ";

// Search page: over Text1 and Text2, the count Label8 (kMatchCount, count) and the hint Label10.
inline constexpr std::string_view kBasicHeading = "الراتب الأساسي";
inline constexpr std::string_view kToleranceHeading = "الفارق المسموح ±";
inline constexpr std::string_view kMatchCount = "عدد النتائج: ";
inline constexpr std::string_view kChooseRowHint = "اختر صفا لتحديده في النافذة الرئيسية";
// The columns List3(0) to List3(3).
inline constexpr std::string_view kSearchColumnHeadings[] = {"السلم", "المرتبة", "الدرجة", "الأساسي"};
// The printed search page's title: kSearchTitle, Text1, kWithin, Text2.
inline constexpr std::string_view kSearchTitle = "البحث بالراتب الأساسي ";
inline constexpr std::string_view kWithin = " ± ";

}  // namespace zanbarud::form6_texts
