#pragma once

// The incentives of the civil service regulations, laid out by the incentives window as a ruled table on two
// tabbed pages. Only the content lives here: every text with its line breaks (CR LF), the row numbers,
// which cells span several lines of the table, and the colours. How the table is drawn is the window's.

#include <array>
#include <span>
#include <string_view>

#include "notes/notes_colour.hpp"

namespace zanbarud {

enum class CellAlignment { Centre, Right };

// The columns of a page, from right to left.
enum IncentiveColumnIndex {
    kNumberColumn,
    kIncentiveColumn,
    kAmountColumn,
    kBeneficiariesColumn,
    kConditionsColumn,
    kIncentiveColumnCount
};

struct IncentiveColumn {
    std::string_view heading;
    CellAlignment alignment;
};

// One line of the table: a whole row, or one sub-row of a row that is split. The row number and the
// incentive name cover all lines of their row.
struct IncentiveLine {
    // Set only where the incentive cell itself is split: the sub-row's label stands beside the name.
    std::string_view subRowLabel;
    std::string_view amount;
    std::string_view beneficiaries;
    // The conditions cell that starts on this line (possibly empty) and the number of lines of the page
    // it covers, counted down from this one across row boundaries; 0 for a line that lies under a cell
    // started above.
    std::string_view conditions;
    int conditionsSpan;
};

struct IncentiveRow {
    int number;
    std::string_view name;
    std::span<const IncentiveLine> lines;
};

struct IncentivePage {
    std::string_view tabCaption;
    std::array<IncentiveColumn, kIncentiveColumnCount> columns;
    std::span<const IncentiveRow> rows;
};

// The two pages in tab order; each opening of the window starts on the first.
std::span<const IncentivePage> IncentivePages();

inline constexpr std::string_view kIncentivesWindowTitle = "الحوافز المقررة في نظام الخدمة المدنية";
// The main window's link that opens the incentives window, and its tooltip, which names that window.
inline constexpr std::string_view kIncentivesLinkCaption = "الحوافز المقررة ";
inline constexpr std::string_view kIncentivesLinkTooltip = kIncentivesWindowTitle;
inline constexpr std::string_view kIncentivesBackTooltip = "رجـــوع";

inline constexpr NotesRgb kIncentivesHeaderTextColour{226, 238, 252};
inline constexpr NotesRgb kIncentivesHeaderBandColour{0, 0, 192};
inline constexpr NotesRgb kIncentivesCellTextColour{0, 0, 192};  // row numbers keep the default text colour
inline constexpr NotesRgb kIncentivesPageColour{241, 244, 252};
inline constexpr NotesRgb kIncentivesTabHoverColour{0, 0, 255};  // a tab caption under the pointer

}  // namespace zanbarud
