#include "ui/tab_order.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace zanbarud {
namespace {

// In twips, in the coordinates of one container.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool empty = true;

    void Unite(const Box& other) {
        if (other.empty) return;
        if (empty) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
    Box Moved(double dx, double dy) const {
        Box moved = *this;
        moved.left += dx;
        moved.right += dx;
        moved.top += dy;
        moved.bottom += dy;
        return moved;
    }
};

// A control, or a container with what it holds, placed as one piece in the layout of its container.
struct Unit {
    Box box;
    std::vector<const Control*> controls;
};

using Order = std::vector<const Control*>;

// Groups the units whose extents overlap along one axis; the groups in increasing order.
std::vector<std::vector<const Unit*>> Split(std::vector<const Unit*> units, bool vertical) {
    const auto start = [vertical](const Unit* u) { return vertical ? u->box.top : u->box.left; };
    const auto end = [vertical](const Unit* u) { return vertical ? u->box.bottom : u->box.right; };
    std::stable_sort(units.begin(), units.end(),
                     [&](const Unit* a, const Unit* b) { return start(a) < start(b); });
    std::vector<std::vector<const Unit*>> groups;
    double reach = 0;
    for (const Unit* unit : units) {
        if (groups.empty() || start(unit) >= reach) {
            groups.emplace_back();
            reach = end(unit);
        }
        groups.back().push_back(unit);
        reach = std::max(reach, end(unit));
    }
    return groups;
}

// Rows where a gap runs across, else columns right to left, each cut again; units that overlap both ways
// are read row by row, right to left.
void ArrangeUnits(std::vector<const Unit*> units, Order& out) {
    if (units.size() > 1) {
        std::vector<std::vector<const Unit*>> rows = Split(units, true);
        if (rows.size() > 1) {
            for (auto& row : rows) ArrangeUnits(std::move(row), out);
            return;
        }
        std::vector<std::vector<const Unit*>> columns = Split(units, false);
        if (columns.size() > 1) {
            for (auto it = columns.rbegin(); it != columns.rend(); ++it) ArrangeUnits(std::move(*it), out);
            return;
        }
        std::stable_sort(units.begin(), units.end(), [](const Unit* a, const Unit* b) {
            if (a->box.top != b->box.top) return a->box.top < b->box.top;
            return a->box.right > b->box.right;
        });
    }
    for (const Unit* unit : units) out.insert(out.end(), unit->controls.begin(), unit->controls.end());
}

class TabLayout {
  public:
    TabLayout(const Window& window, const TabOrderFilter& filter) : filter_(filter) {
        for (const Control* control : window.Controls()) {
            // `present` first: while a window's controls are being destroyed, the others may be half gone.
            if (filter.present(*control) && control->Visible())
                children_[control->Container()].push_back(control);
        }
    }

    // The controls in order under `container`, and their bounding box in its coordinates.
    Order Arrange(const Control* container, Box& bounds) const {
        std::vector<Unit> units;
        const auto found = children_.find(container);
        if (found != children_.end()) {
            for (const Control* child : found->second) {
                Unit unit;
                if (filter_.focusable(*child)) {
                    unit.controls.push_back(child);
                    unit.box = Extent(*child);
                }
                Box inner;
                const Order held = Arrange(child, inner);
                if (!held.empty()) {
                    unit.controls.insert(unit.controls.end(), held.begin(), held.end());
                    unit.box.Unite(inner.Moved(child->Left(), child->Top()));
                }
                if (!unit.controls.empty()) units.push_back(std::move(unit));
            }
        }
        bounds = Box{};
        std::vector<const Unit*> pointers;
        for (const Unit& unit : units) {
            pointers.push_back(&unit);
            bounds.Unite(unit.box);
        }
        Order order;
        ArrangeUnits(std::move(pointers), order);
        return order;
    }

  private:
    static Box Extent(const Control& control) {
        // An empty extent still occupies its place.
        return Box{control.Left(), control.Top(), control.Left() + std::max(1.0, control.Width()),
                   control.Top() + std::max(1.0, control.Height()), false};
    }

    const TabOrderFilter& filter_;
    std::unordered_map<const Control*, std::vector<const Control*>> children_;
};

}  // namespace

std::vector<const Control*> TabOrder(const Window& window, const TabOrderFilter& filter) {
    Box bounds;
    return TabLayout(window, filter).Arrange(nullptr, bounds);
}

const Control* FirstFocus(const std::vector<const Control*>& order,
                          const std::function<bool(const Control&)>& reachable) {
    const Control* first = nullptr;
    for (const Control* control : order) {
        if (!reachable(*control)) continue;
        const ControlKind kind = control->Kind();
        if (kind == ControlKind::ListBox || kind == ControlKind::ComboBox || kind == ControlKind::TextBox ||
            kind == ControlKind::OptionButton) {
            return control;
        }
        if (first == nullptr) first = control;
    }
    return first;
}

}  // namespace zanbarud
