#pragma once

#include <string_view>

namespace zanbarud {

// Every message box of the program carries this title, and the main window's caption begins with it.
inline constexpr std::string_view kProgramTitle = "برنامج زنبرود 4.1";

}  // namespace zanbarud
