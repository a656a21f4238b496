#pragma once

namespace zanbarud {

// A colour of the reference windows as a red, green, blue triple (0 to 255 each).
struct NotesRgb {
    int red;
    int green;
    int blue;
    friend constexpr bool operator==(const NotesRgb&, const NotesRgb&) = default;
};

}  // namespace zanbarud
