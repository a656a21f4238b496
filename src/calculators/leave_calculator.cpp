#include "calculators/leave_calculator.hpp"

#include "model/numbers.hpp"

namespace zanbarud {

LeaveCompensation ComputeLeaveCompensation(double basic, double days) {
    return {FormatNumber(Round2(basic / 30 * days))};
}

LeavePanelTexts LeaveTexts() {
    return {
        .FrameCaption = "تعويض الإجازات",
        .BasicHeading = "الراتب الأساسي",
        .DaysHeading = "عدد أيام الإجازة",
        .CompensationHeading = "مبلغ تعويض الإجازات",
        .CeilingNote = "يتم تعويض الموظف عن إجازته  بعد انتهاء خدمته كحد أعلى 180يوما",
    };
}

}  // namespace zanbarud
