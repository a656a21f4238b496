/*
 * Picks the controls of a window whose changes are read out and builds the text spoken for them.
 * One table keyed by window name serves the three public functions, and its order is the order of
 * speech. A window without an entry gives an empty list, false and an empty text.
 */
#include "ui/accessible_announcement.hpp"

#include <array>
#include <string_view>

#include "ui/accessible_names.hpp"
#include "ui/accessible_roles.hpp"

namespace zanbarud {
namespace {

// Unused slots stay empty views, as the last two of Form3 do, so loops over the figures must pass
// over them.
struct Announced {
    std::string_view window;
    std::array<std::string_view, 10> figures;
};

// The net salary first: it is what the user chose the step for. Then the breakdown as the window lays it
// out, the cost-of-living pair last.
constexpr Announced kAnnounced[] = {
    {"Form1",
     {"Label2(7)", "Label2(1)", "Label2(0)", "Label2(2)", "Label2(3)", "Label2(4)", "Label2(5)", "Label2(8)",
      "Label2(19)", "Label2(18)"}},
    {"Form3",
     {"Label2(7)", "Label2(1)", "Label2(0)", "Label2(2)", "Label2(15)", "Label2(3)", "Label2(4)",
      "Label2(14)"}},
};

const Announced* FindWindow(const Window& window) {
    for (const Announced& entry : kAnnounced) {
        if (entry.window == window.Name()) return &entry;
    }
    return nullptr;
}

}  // namespace

std::vector<const Control*> AnnouncedFigures(const Window& window) {
    std::vector<const Control*> figures;
    if (const Announced* entry = FindWindow(window)) {
        for (const std::string_view name : entry->figures) {
            if (name.empty()) continue;
            if (const Control* figure = window.Find(name)) figures.push_back(figure);
        }
    }
    return figures;
}

// Goes by name alone, so it is also true for a figure the text leaves out as unexposed or empty.
bool IsAnnouncedFigure(const Control& control) {
    const Announced* entry = FindWindow(control.OwnerWindow());
    if (entry == nullptr) return false;
    for (const std::string_view name : entry->figures) {
        if (!name.empty() && name == control.Name()) return true;
    }
    return false;
}

std::string FiguresAnnouncement(const Window& window) {
    std::string text;
    for (const Control* figure : AnnouncedFigures(window)) {
        if (!AccessibleExposed(*figure) || AccessibleValue(*figure).empty()) continue;
        // Tests the text built so far, so a skipped first figure leaves no comma in front.
        if (!text.empty()) text += "، ";
        text += AccessibleSpoken(*figure);
    }
    return text;
}

}  // namespace zanbarud
