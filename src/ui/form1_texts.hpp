#pragma once

// The fixed texts of the main window and of its eight calculator panels, in one place.

#include <string_view>

namespace zanbarud::form1_texts {

// Step details (Frame5); the miscellaneous scales window's details take the caption and the headings of
// the step, the basic salary, the increment, the transport and the internal mandate.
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

// Frame12 and the net column before the first rate choice replaces them; Frame12's is also the heading of
// the allowance in the miscellaneous scales window, which always adds 10 %.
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
inline constexpr std::string_view kNoSystemCalculatorTip = "لا توجد حاسبة للنظام في المتصفح";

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
// The ladder's context menu; the career tables' menu takes the first two too.
inline constexpr std::string_view kPreviewCommand = "معاينة قبل الطباعة";
inline constexpr std::string_view kPdfCommand = "حفظ كملف PDF";
inline constexpr std::string_view kCopyLadderCommand = "نسخ السلم";

// Frame2, the mandate allowance.
struct MandatePanelTexts {
    std::string_view FrameCaption;      // Frame2
    std::string_view DaysHeading;       // Label4, beside Combo4
    std::string_view ExternalHeading;   // Label3(6)
    std::string_view InternalHeading;   // Label3(7)
    std::string_view TransportHeading;  // Label3(8)
    std::string_view AllowanceHeading;  // Label3(9)
    std::string_view TotalHeading;      // Label3(10)
};
inline constexpr MandatePanelTexts kMandatePanel{
    .FrameCaption = "الانتدابات",
    .DaysHeading = "عدد الأيام",
    .ExternalHeading = "خارجي",
    .InternalHeading = "داخلي",
    .TransportHeading = "بدل نقل",
    .AllowanceHeading = "بدل انتداب",
    .TotalHeading = "المجموع",
};

// Frame3, the entitlement settlement, and Frame4, the retirement pension: both from years and months of
// service to one figure.
struct ServicePanelTexts {
    std::string_view FrameCaption;
    std::string_view YearsHeading;   // Label6(1) over Combo5; Label6(4) over Combo6
    std::string_view MonthsHeading;  // Label6(2) over Combo9; Label6(5) over Combo10
    std::string_view ResultHeading;  // Label6(0) beside Label5; Label6(3) beside Label7
};
inline constexpr ServicePanelTexts kSettlementPanel{
    .FrameCaption = "تصفية الاستحقاقات",
    .YearsHeading = "سنوات الخدمة",
    .MonthsHeading = "الأشهر",
    .ResultHeading = "الاستحقاق",
};
inline constexpr ServicePanelTexts kPensionPanel{
    .FrameCaption = "الراتب التقاعدي",
    .YearsHeading = "سنوات الخدمة",
    .MonthsHeading = "الأشهر",
    .ResultHeading = "الراتب التقاعدي",
};

// Frame10, the percentage additions and deductions (also the miscellaneous scales window's own panel).
struct PercentagePanelTexts {
    std::string_view FrameCaption;           // Frame10
    std::string_view BasicHeading;           // over TextHsab(0)
    std::string_view AdditionsHeading;       // the additions group
    std::string_view FirstSalaryPctHeading;  // over TextHsab(1)
    std::string_view BasicPctHeading;        // over TextHsab(2)
    std::string_view FixedAdditionHeading;   // over TextHsab(5)
    std::string_view DeductionsHeading;      // the deductions group
    std::string_view FixedDeductionHeading;  // over TextHsab(6)
    // Label6(25) and Label6(24) until the first rate choice writes the rate into them.
    std::string_view CostOfLivingHeading;
    std::string_view NetHeading;
};
inline constexpr PercentagePanelTexts kPercentagePanel{
    .FrameCaption = "حسابات على الراتب الأساسي للدرجة المحددة  ",
    .BasicHeading = "الراتب الأساسي ",
    .AdditionsHeading = "إضافة",
    .FirstSalaryPctHeading = "نسبة من أول مربوط ",
    .BasicPctHeading = "نسبة من الأساسي",
    .FixedAdditionHeading = "إضافة مبلغ مقطوع",
    .DeductionsHeading = "حسم",
    .FixedDeductionHeading = "حسم  مبلغ مقطوع",
    .CostOfLivingHeading = "الصافي +10%",
    .NetHeading = "الصافي + 10%",
};

// Frame7, the end-of-service gratuity.
struct GratuityPanelTexts {
    std::string_view FrameCaption;               // Frame7
    std::string_view FixedLeaveDaysPrompt;       // Picture1, beside Text4
    std::string_view FixedAwardHeading;          // over Label27
    std::string_view FixedCompensationHeading;   // over Label28
    std::string_view FixedTotalHeading;          // over Label24
    std::string_view WorkerServiceHeading;       // Picture2, over Text05 and Text04
    std::string_view WorkerYearsLabel;           // beside Text05
    std::string_view WorkerMonthsLabel;          // beside Text04
    std::string_view WorkerBasicHeading;         // over Label027
    std::string_view WorkerLeaveDaysHeading;     // over Text10
    std::string_view WorkerCompensationHeading;  // over Label43
    std::string_view WorkerResignedCaption;      // Check01
    std::string_view WorkerNetHeading;           // over Label028
    std::string_view TeacherYearsHeading;        // Picture3, over Combo7
    std::string_view TeacherAwardHeading;        // over Label8
};
inline constexpr GratuityPanelTexts kGratuityPanel{
    .FrameCaption = "مكافأة نهاية الخدمة",
    .FixedLeaveDaysPrompt = "حـــدد رصـيـــد  الإجازات بالأيام",
    .FixedAwardHeading = "مكافأة نهاية الخدمة",
    .FixedCompensationHeading = "تعويض الإجازات",
    .FixedTotalHeading = "المجموع",
    .WorkerServiceHeading = "مدة الخدمة ",
    .WorkerYearsLabel = "سنة",
    .WorkerMonthsLabel = "شهر",
    .WorkerBasicHeading = "الراتب الأساسي",
    .WorkerLeaveDaysHeading = "رصيد الإجازات بالأيام",
    .WorkerCompensationHeading = "تعويض الإجازات",
    .WorkerResignedCaption = "العامل مستقيل برغبته",
    .WorkerNetHeading = "صافي الاستحقاق",
    .TeacherYearsHeading = "سنوات الخدمة",
    .TeacherAwardHeading = "مكافأة نهاية الخدمة",
};

// Frame8, the overtime.
struct OvertimePanelTexts {
    std::string_view FrameCaption;         // Frame8
    std::string_view HolidaysRow;          // the holiday row's label
    std::string_view DaysHeading;          // over Combo8(0) and Combo8(1)
    std::string_view HoursHeading;         // over the four hour fields
    std::string_view PerDayHeading;        // over Text2(0) and Text2(2)
    std::string_view TotalHoursHeading;    // over Text2(1) and Text2(3)
    std::string_view PayHeading;           // over Label34 and Label35
    std::string_view SummaryPayHeading;    // over Label3(19)
    std::string_view TransportHeading;     // over Label3(21)
    std::string_view SummaryTotalHeading;  // over Label3(16)
    std::string_view CopyButton;           // Command3
};
inline constexpr OvertimePanelTexts kOvertimePanel{
    .FrameCaption = "خارج دوام",
    .HolidaysRow = "أيام الخميس والجمعة والأعياد",
    .DaysHeading = "عدد الليالي",
    .HoursHeading = "عدد ساعات العمل",
    .PerDayHeading = "في اليوم",
    .TotalHoursHeading = "الإجمالي",
    .PayHeading = "المكافأة",
    .SummaryPayHeading = "المكافأة",
    .TransportHeading = "بدل نقل",
    .SummaryTotalHeading = "المجموع",
    .CopyButton = "نسخ",
};

// Frame16, the single addition or deduction with absence.
struct AdditionDeductionPanelTexts {
    std::string_view FirstSalaryPctHeading;  // beside Text8
    std::string_view AmountHeading;          // beside Text7 and Text15
    std::string_view BasicPctHeading;        // beside Text9
    std::string_view PercentSign;            // after Text8 and Text9
    std::string_view AddOption;              // Option2(0)
    std::string_view DeductOption;           // Option2(1)
    std::string_view FixedAmountHeading;     // beside Text11
    std::string_view AbsenceHeading;         // beside Text12
    std::string_view AbsenceDaysPrompt;      // beside Combo11
    std::string_view NetHeading;             // Label45, until the first rate choice writes the rate into it
};
inline constexpr AdditionDeductionPanelTexts kAdditionPanel{
    .FirstSalaryPctHeading = "النسبة من أول مربوط",
    .AmountHeading = "قيمة النسبة",
    .BasicPctHeading = "النسبة من الأساسي للدرجة",
    .PercentSign = "%",
    .AddOption = "إضافة",
    .DeductOption = "حسم",
    .FixedAmountHeading = "مبلغ مقطوع",
    .AbsenceHeading = "حسم الغياب",
    .AbsenceDaysPrompt = "حدد أيام الغياب",
    .NetHeading = "الصافي بعدإضافة النسبة +10% بدل غلاء",
};

// Frame11, the leave compensation.
struct LeavePanelTexts {
    std::string_view FrameCaption;         // Frame11
    std::string_view BasicHeading;         // beside Text6
    std::string_view DaysHeading;          // beside Text5
    std::string_view CompensationHeading;  // beside Label36
    std::string_view CeilingNote;          // Label37
};
inline constexpr LeavePanelTexts kLeavePanel{
    .FrameCaption = "تعويض الإجازات",
    .BasicHeading = "الراتب الأساسي",
    .DaysHeading = "عدد أيام الإجازة",
    .CompensationHeading = "مبلغ تعويض الإجازات",
    .CeilingNote = "يتم تعويض الموظف عن إجازته  بعد انتهاء خدمته كحد أعلى 180يوما",
};

}  // namespace zanbarud::form1_texts
