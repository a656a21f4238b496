/*
 * Keeps the entries and the selection of list boxes and combo boxes in one shared base. Only the
 * first count_ entries of items_ are live; the ones behind them are left over from removals, and
 * their storage is used again. A change of selection is stored first, then SelectionChanged lets a
 * combo box bring its field up to date, then the list's own notices go out, with OnClick last
 * where it is raised.
 */
#include <algorithm>

#include "platform/controls.hpp"

namespace zanbarud {

namespace {
// List returns a reference, so its answer for an index outside the list must outlive the call.
const std::string kNoEntry;
}

ListControl::ListControl(Window& window, std::string name, ControlKind kind, Control* container)
    : Control(window, std::move(name), kind, container) {}

const std::string& ListControl::List(int index) const {
    if (index < 0 || index >= count_) return kNoEntry;
    return items_[static_cast<std::size_t>(index)].text;
}

std::int32_t ListControl::ItemData(int index) const {
    if (index < 0 || index >= count_) return 0;
    return items_[static_cast<std::size_t>(index)].data;
}

void ListControl::SetItemData(int index, std::int32_t data) {
    if (index < 0 || index >= count_) return;
    Assign(items_[static_cast<std::size_t>(index)].data, data, Property::ItemData);
}

void ListControl::AddItem(std::string_view text, std::int32_t itemData) {
    // The bound is count_, not items_.size(): whatever lies from count_ on is stale and may be
    // overwritten.
    if (static_cast<std::size_t>(count_) < items_.size()) {
        // Reuse the entry left behind by the last RemoveAll, and its text's storage.
        Item& item = items_[static_cast<std::size_t>(count_)];
        item.text.assign(text);
        item.data = itemData;
    } else {
        items_.push_back(Item{std::string(text), itemData});
    }
    ++count_;
    Notify(Property::ItemAdded);
}

void ListControl::RemoveItem(int index) {
    if (index < 0 || index >= count_) return;
    const auto begin = items_.begin() + index;
    const auto end = items_.begin() + count_;
    // Moves the removed entry behind the live ones, where AddItem reuses it.
    std::rotate(begin, begin + 1, end);
    --count_;
    if (listIndex_ == index) {
        listIndex_ = -1;
        // The selected entry itself is gone, so a combo box has to drop its text. No OnClick
        // follows.
        SelectionChanged();
    } else if (listIndex_ > index) {
        // With entry 2 selected, removing entry 0 makes the selection 1. It is still the same
        // entry, so SelectionChanged has nothing to do.
        --listIndex_;
    }
    // The first visible entry must stay a live one: at 4 in a list that shrinks from 5 entries to
    // 4, it becomes 3.
    if (topIndex_ > 0 && topIndex_ >= count_) topIndex_ = count_ > 0 ? count_ - 1 : 0;
    Notify(Property::ItemsReset);
}

void ListControl::RemoveAll() {
    const bool hadSelection = listIndex_ != -1;
    // The entries stay in items_ for AddItem to refill.
    count_ = 0;
    listIndex_ = -1;
    topIndex_ = 0;
    SelectionChanged();
    Notify(Property::ItemsReset);
    if (hadSelection) Notify(Property::ListIndex);
}

void ListControl::SetListIndex(int index) {
    // -1 is accepted and clears the selection. Choosing the entry already selected does nothing
    // here, not even OnClick, unlike in ClickItem.
    if (index < -1 || index >= count_ || index == listIndex_) return;
    listIndex_ = index;
    SelectionChanged();
    Notify(Property::ListIndex);
    Raise(OnClick);
}

void ListControl::ClickItem(int index) {
    if (index < -1 || index >= count_) return;
    if (index != listIndex_) {
        listIndex_ = index;
        SelectionChanged();
        Notify(Property::ListIndex);
    }
    Raise(OnClick);
}

void ListControl::Click() { Raise(OnClick); }

std::string_view ListControl::DisplayText() const { return List(listIndex_); }

void ListControl::SetTopIndex(int index) {
    // 0 is let through even for an empty list, where it is the only valid position.
    if (index < 0 || (index >= count_ && index != 0)) return;
    Assign(topIndex_, index, Property::TopIndex);
}

ListBox::ListBox(Window& window, std::string name, Control* container)
    : ListControl(window, std::move(name), ControlKind::ListBox, container) {}

void ListBox::SetAmountColumn(bool amountColumn) { Assign(amountColumn_, amountColumn, Property::Style); }

void ListBox::UserScrolled(int top) {
    SetTopIndex(top);
    // A position outside the list left TopIndex where it was.
    if (TopIndex() != top) return;
    Raise(OnScroll);
}

ComboBox::ComboBox(Window& window, std::string name, Control* container)
    : ListControl(window, std::move(name), ControlKind::ComboBox, container) {}

void ComboBox::SetStyle(ComboStyle style) { Assign(style_, style, Property::Style); }

void ComboBox::SetText(std::string_view text) {
    // The other styles take their text from the selection alone, through SelectionChanged.
    if (style_ != ComboStyle::DropDownCombo) return;
    if (Assign(text_, text, Property::Text)) Raise(OnChange);
}

void ComboBox::SelectionChanged() {
    // The entry's text shows in the field; no Change event, as when the user picks from the list.
    Assign(text_, List(ListIndex()), Property::Text);
}

}  // namespace zanbarud
