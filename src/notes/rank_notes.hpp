#pragma once

#include <string>
#include <string_view>

#include "model/catalogue.hpp"

namespace zanbarud {

// The allowance notes of a rank's cadre, as the notes drawer shows them (lines joined by CR LF): health
// ranks, military officers and individuals, teachers and university faculty. Every other rank, and any
// code that names no rank, gives the empty text. Pure reference: nothing in it feeds a computation.
std::string BuildRankNotes(RankCode code);

// The fixed allowances text of the university faculty ranks, each of its 21 lines ended by CR LF.
std::string_view FacultyAllowancesText();

}  // namespace zanbarud
