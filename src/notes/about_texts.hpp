#pragma once

// The fixed texts and colours of the about window and of the main window's buttons that reach outside the
// calculator. The addresses, the credit and the display names are chosen when the program is built: see
// notes/build_settings.hpp.

#include <string>
#include <string_view>

#include "model/program_version.hpp"
#include "notes/notes_colour.hpp"

namespace zanbarud {

// Label7, the name and version at the top.
inline constexpr std::string_view kAboutProgramName = kProgramNameAndVersion;
// The first two lines of Label2; its third line is the credit text.
inline constexpr std::string_view kAboutVersionLine = "هذا هو الإصدار 4.0 لبرنامج زنبرود";
inline constexpr std::string_view kAboutFeedbackRequestLine =
    "نأمل موافاتنا بالملاحظات والاقتراحات لتداركها في الإصدارات المقبلة بإذن الله";
// Label4: which scales the program carries.
inline constexpr std::string_view kAboutScalesNote =
    "سلالم الرواتب في هذا البرنامج هي سلالم رواتب موظفي الدولة في المملكة العربية السعودية بعد المكرمة "
    "الملكية بزيادة رواتب موظفي الدولة بنسبة 15 %، التي صدر بها الأمر الملكي رقم (أ/227) وتاريخ 16/7/1426هـ، "
    "ويعمل بها اعتباراً من 1/9/1426هـ.";
// Label38, three centred lines.
inline constexpr std::string_view kAboutThanksText =
    "الشكر والتقدير\r\n"
    "لكل من ساهم في هذا العمل برأي أو اقتراح أو تعديل\r\n"
    "ليظهر البرنامج بهذه الدقة ويتحقق هذا التميز والنجاح";
// Label5.
inline constexpr std::string_view kAboutLastUpdateText = "آخر تحديث لهذه النسخة في :  1430/03/20هـ ";
// Label8, the link to the latest version.
inline constexpr std::string_view kAboutLatestVersionLinkText = "اضغط هنا للحصول على آخر إصدار من البرنامج";
// Tooltips of the picture buttons (the latest-version one is also Label8's).
inline constexpr std::string_view kLatestVersionTooltip = "آخر إصدار من البرنامج ";
inline constexpr std::string_view kAboutButtonTooltip = "حول";
inline constexpr std::string_view kCalculatorButtonTooltip = "الحاسبة";
inline constexpr std::string_view kSendFeedbackTooltip = "أرسل ملاحظاتك";
inline constexpr std::string_view kAboutBackTooltip = "رجـــوع";

// Label2 as shown: its two fixed lines and the credit, joined by CR LF.
std::string AboutLabel2Text();

inline constexpr NotesRgb kAboutBackgroundColour{226, 238, 252};
inline constexpr NotesRgb kAboutTextColour{0, 0, 255};    // Label7, Label2, Label4
inline constexpr NotesRgb kAboutCreditColour{0, 64, 0};   // Label11
inline constexpr NotesRgb kAboutThanksColour{0, 0, 128};  // Label38
inline constexpr NotesRgb kAboutLastUpdateTextColour{255, 255, 255};
inline constexpr NotesRgb kAboutLastUpdateBackColour{26, 118, 208};
inline constexpr NotesRgb kAboutLinkHoverColour{0, 0, 192};    // Label8 and Label11 under the pointer
inline constexpr NotesRgb kAboutSeparatorColour{18, 46, 237};  // the lines and rectangles between the parts

}  // namespace zanbarud
