#pragma once

#include <cstdint>

#include "notes/notes_colour.hpp"
#include "platform/control.hpp"

namespace zanbarud {

// A colour of the notes texts as the controls take it.
inline Rgb ToRgb(NotesRgb colour) {
    return Rgb{static_cast<std::uint8_t>(colour.red), static_cast<std::uint8_t>(colour.green),
               static_cast<std::uint8_t>(colour.blue)};
}

}  // namespace zanbarud
