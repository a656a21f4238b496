#pragma once

#include <string_view>

namespace zanbarud {

// The cells of the main window that show a figure: the step details, the cost-of-living pair and every
// calculator panel's results. Each holds a number (or is empty) whatever the user did.
inline constexpr std::string_view kForm1FigureCells[] = {
    "Label2(0)",    "Label2(1)",    "Label2(2)",  "Label2(3)",  "Label2(4)",   "Label2(5)",   "Label2(6)",
    "Label2(7)",    "Label2(8)",    "Label2(18)", "Label2(19)", "Label2(20)",  "Label3(0)",   "Label3(1)",
    "Label3(2)",    "Label3(3)",    "Label3(4)",  "Label3(5)",  "Label5",      "Label7",      "Label24",
    "Label27",      "Label28",      "Label028",   "Label43",    "Label8",      "Label34",     "Label35",
    "Label3(16)",   "Label3(19)",   "Label3(21)", "Text16",     "TextHsab(7)", "TextHsab(8)", "TextHsab(9)",
    "TextHsab(10)", "TextHsab(11)", "Label36",    "Text7",      "Text15",      "Text12",
};

}  // namespace zanbarud
