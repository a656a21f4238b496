/*
 * Builds the about window's Label2 in one pass; the credit text closes it without a line break.
 */
#include "notes/about_texts.hpp"

#include "notes/build_settings.hpp"

namespace zanbarud {

std::string AboutLabel2Text() {
    std::string text;
    text.append(kAboutVersionLine).append("\r\n");
    text.append(kAboutFeedbackRequestLine).append("\r\n");
    text.append(CreditText);
    return text;
}

}  // namespace zanbarud
