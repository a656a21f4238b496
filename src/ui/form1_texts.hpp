#pragma once

// The fixed texts of the main window, shared by its source files.

#include <string_view>

namespace zanbarud::form1_texts {

// Step details (Frame5).
inline constexpr std::string_view kDetailsCaption = "تفاصيل الدرجة المحددة";
inline constexpr std::string_view kHeadingStep = "الدرجة";
inline constexpr std::string_view kHeadingBasic = "الأساسي";
inline constexpr std::string_view kHeadingHourValue = "قيمة الساعة";
inline constexpr std::string_view kHeadingHealthHours = "بدل ساعات";
inline constexpr std::string_view kHeadingSubsistence = "بدل إعاشة";
inline constexpr std::string_view kHeadingTransport = "النقل";
inline constexpr std::string_view kHeadingIncrement = "العلاوة";
inline constexpr std::string_view kHeadingMandate = "انتداب داخلي";
inline constexpr std::string_view kHeadingRetirement = "التقاعد -";
inline constexpr std::string_view kHeadingNet = "الصافي";

// Frame12 and the net column before the first rate choice replaces them.
inline constexpr std::string_view kCostOfLivingFrameDesign = " +10% بدل غلاء المعيشة";
inline constexpr std::string_view kDesignRateText = "10%";

// Ladder headings.
inline constexpr std::string_view kLadderStep = "الدرجة";
inline constexpr std::string_view kLadderBasic = "الأساسي";

// Panel buttons Option1(0) to Option1(7).
inline constexpr std::string_view kPanel0 = "الانتدابات";
inline constexpr std::string_view kPanel1 = "الاستحقاق";
inline constexpr std::string_view kPanel2 = "التقاعد";
inline constexpr std::string_view kPanel3 = "حساب نسبة";
inline constexpr std::string_view kPanel4 = "نهاية الخدمة";
inline constexpr std::string_view kPanel5 = "خارج دوام";
inline constexpr std::string_view kPanel6 = "إضافة وحسم";
inline constexpr std::string_view kPanel7 = "تعويض الإجازة";

// Right-hand panel.
inline constexpr std::string_view kRateHeading = "نسبة بدل الغلاء";
inline constexpr std::string_view kTeacherButton = "تحسين المستوى للمعلمين";
inline constexpr std::string_view kExitTip = "إنهاء";
inline constexpr std::string_view kPrintTip = "طباعة";
inline constexpr std::string_view kMoreLink = "المزيد .....";
inline constexpr std::string_view kMoreTip = "المزيد";
inline constexpr std::string_view kDrawerOpenTip = "فتح البدلات والمكافآت";

// Headings of the hidden parameter cells.
inline constexpr std::string_view kParamSteps = "الدرجات";
inline constexpr std::string_view kParamSalary = "الراتب";
inline constexpr std::string_view kParamIncrement = "العلاوة";
inline constexpr std::string_view kParamTransport = "النقل";
inline constexpr std::string_view kParamMandate = "الداخلي";

// Printing.
inline constexpr std::string_view kPrintTitle = " سلم رواتب ";
inline constexpr std::string_view kPrintQuestion = "هل تريد طباعة ";
inline constexpr std::string_view kPrintStep = "الدرجة";
inline constexpr std::string_view kPrintBasic = "الراتب";
inline constexpr std::string_view kPrintNet = "الصافي";

}  // namespace zanbarud::form1_texts
