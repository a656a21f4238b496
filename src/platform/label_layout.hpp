#pragma once

#include <string_view>

#include "platform/controls.hpp"
#include "platform/text_faces.hpp"

namespace zanbarud {

// How a label lays its caption out, in every binding. A label at least two of its lines tall, and free to
// wrap (not sized to its caption, or told to wrap), shows its caption in wrapped lines from its top; any
// other shows one line centred between its top and bottom. `height` and `line` (the height of a line of
// its face) are in the same pixels.
bool LabelShowsLines(const Label& label, int height, int line);

// Where the text lies inside a label, in pixels at 100 %, inside its border (a pixel more on each side when
// it has one). Wrapped lines keep a pixel clear above, for the marks over the first line's tall letters (ـاً),
// a wider margin on the left, where a line that ends in a space ends, and two pixels on the right, where a
// line that starts with a joining stroke (ـ) reaches; one line keeps a pixel clear at each end.
struct TextMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
TextMargins LabelTextMarginsFor(bool lines);

// The lines of a caption that hold any character, its line breaks (CR LF, CR or LF) kept: its wrapped
// lines are at least that many lines of its face high, whatever the width.
int FilledLines(std::string_view text);

// Whether a face at a size may find room for a caption in a label `inside` pixels high, from the face's
// figures alone, so that a face which cannot show it is not loaded to find out: false when its lines (one, or
// each filled one of wrapped `lines`) take more than that height in any binding. True says nothing yet.
bool FaceMayFit(std::string_view caption, bool lines, FontRole role, int pixels, int inside);

}  // namespace zanbarud
