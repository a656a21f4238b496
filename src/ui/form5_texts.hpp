#pragma once

// The fixed texts of the teacher level dialog, in one place.

#include <string_view>

namespace zanbarud::form5_texts {

inline constexpr std::string_view kCaption = "حدد المستوى الهدف";

// Option1(0) to Option1(4): option k moves to the level at position k + 1; the fifth option (to the sixth
// level) is never shown.
inline constexpr std::string_view kOptionCaptions[] = {"إلى الثاني", "إلى الثالث", "إلى الرابع", "إلى الخامس",
                                                       "إلى الخامس"};

// Command1 and Command2.
inline constexpr std::string_view kOk = "موافق";
inline constexpr std::string_view kCancel = "إلغاء";

// The message after the move: each level with its step, the old above the new.
inline constexpr std::string_view kStepSeparator = " ، الدرجة : ";
inline constexpr std::string_view kMovesTo = "بعد تحسين المستوى ينتقل إلى ";
// Said when even the highest step of the target level is below the present basic salary (a lower level
// chosen): the teacher is placed on that highest step.
inline constexpr std::string_view kPlacedOnLastStep =
    "الراتب الأساسي الحالي أعلى من راتب آخر درجة في المستوى الهدف، فوضع على آخر درجة فيه.";

}  // namespace zanbarud::form5_texts
