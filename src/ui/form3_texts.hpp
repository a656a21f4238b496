#pragma once

// The fixed texts of the miscellaneous scales window, in one place. The headings it shares with the main
// window (the step details' caption and headings, the percentage panel's, the allowance at 10 %) are the
// main window's, in form1_texts.

#include <string_view>

namespace zanbarud::form3_texts {

// The window's caption until the first entry is chosen.
inline constexpr std::string_view kDesignCaption = "مكافأة الأئمة والمؤذنين وخدم المساجد ";

// Step details (Frame5), beside the main window's headings.
inline constexpr std::string_view kHeadingMandateTransport = "نقل";
inline constexpr std::string_view kHeadingExternalMandate = "انتداب خارجي";

// The percentage panel's units (Frame15 and Frame17).
inline constexpr std::string_view kPercentSign = "%";
inline constexpr std::string_view kRiyalUnit = "ريال";

// The back button (Image3).
inline constexpr std::string_view kBackTip = "رجـــوع";

}  // namespace zanbarud::form3_texts
