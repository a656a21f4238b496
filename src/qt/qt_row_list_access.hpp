#pragma once

namespace zanbarud {

// Installs, once, what a screen reader reads a RowList through: a list with an item per row, each with its
// name (RowList::AccessibleRowName, made only when a reader asks for it), whether it is the chosen and the
// current row, and its place.
void InstallRowListAccess();

}  // namespace zanbarud
