#pragma once

// The windows name the program's title through this header; the title follows the project's version.
#include "model/program_version.hpp"
