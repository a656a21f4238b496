#pragma once

#include <string_view>

#include "platform/controls.hpp"
#include "platform/services.hpp"

namespace zanbarud {

// The two sets of characters a numeric field accepts.
inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kDecimalDigits = ".0123456789";

// Backspace always passes. The digits of an Arabic keyboard, ٠ to ٩, and its decimal separator ٫ are taken
// as 0 to 9 and "." (the code is replaced); any other key whose character is not in `allowed` is dropped
// (set to 0) with a beep.
void FilterKeyPress(std::string_view allowed, int& keyCode, Beeper& beeper);

// Puts the numeric filter on a text box.
void AttachKeyFilter(TextBox& box, std::string_view allowed, Beeper& beeper);

// The click of a field that selects its whole text, so that a new figure replaces it.
void SelectAllText(TextBox& box);

// Empties the clipboard, puts the figure on it as plain text and confirms with "تم النسخ".
void CopyFigure(std::string_view text, Services& services);

}  // namespace zanbarud
