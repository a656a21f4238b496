#pragma once

// The texts of the desktop's printing and PDF file boxes, in one place with the windows' other texts: the
// Qt layer shows them and decides none of them.

#include <string_view>

namespace zanbarud::print_texts {

// The PDF file dialog's title.
inline constexpr std::string_view kPdfDialogTitle = "حفظ السلم في ملف PDF";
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
