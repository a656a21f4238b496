#pragma once

// The texts of the desktop's printing and PDF file boxes, in one place with the windows' other texts: the
// Qt layer shows them and decides none of them.

#include <string_view>

namespace zanbarud::print_texts {

// The PDF file dialog's title: kPdfDialogTitleStart, what the page holds, kPdfDialogTitleEnd.
inline constexpr std::string_view kPdfDialogTitleStart = "حفظ ";
inline constexpr std::string_view kPdfDialogTitleEnd = " في ملف PDF";
// What each printed page holds, as that title names it: the ladder, the career page's projection, the
// search page's matches.
inline constexpr std::string_view kLadderSubject = "السلم";
inline constexpr std::string_view kCareerSubject = "المسار الوظيفي";
inline constexpr std::string_view kSearchSubject = "نتائج البحث بالراتب";
// The PDF file could not be written (the file's path follows on a line of its own).
inline constexpr std::string_view kSaveFailed = "تعذر حفظ الملف";
// The printer would not take the page (the PDF file is offered next).
inline constexpr std::string_view kPrintFailed = "تعذرت الطباعة على الطابعة";
// The print module could not be loaded: nothing reaches a printer (the PDF file is offered next), and there
// is no preview.
inline constexpr std::string_view kPrintUnavailable = "تعذرت الطباعة: وحدة الطباعة غير متاحة";
inline constexpr std::string_view kPreviewUnavailable =
    "تعذر فتح المعاينة قبل الطباعة: وحدة الطباعة غير متاحة";

}  // namespace zanbarud::print_texts
