#include "web/dom.hpp"

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "web/style.hpp"

// The DOM changes wait in one batch, numbers and texts apart, until Flush hands the whole batch to
// runtime.js in a single call: a call into the page per change, each decoding its own texts, cost more than
// the changes themselves when the windows are first built. An element made in the batch gets its classes,
// style and attributes whole as it is made, the last of each as the batch leaves them; consecutive entries
// added to one list go as one change.
// clang-format off
EM_JS(void, zw_run, (const double* numbers, int count, const char* texts, int textsLength), {
    ZW.run(HEAPF64.subarray(numbers >> 3, (numbers >> 3) + count), ZW.decode(HEAPU8.subarray(texts, texts + textsLength)));
});
EM_JS(double, zw_viewport_width, (), { return ZW.viewport()[0]; });
EM_JS(double, zw_viewport_height, (), { return ZW.viewport()[1]; });
// clang-format on

namespace zanbarud::web {
namespace {

// The operations, numbered as runtime.js's ZW.run reads them.
enum class Op : int {
    Make = 1,
    Drop,
    Style,
    Attribute,
    RemoveAttribute,
    Class,
    Text,
    Place,
    Listen,
    Focus,
    Field,
    Entries,
    Append,
    Select,
    Scroll,
    Checked,
    WindowParts,
    Menu,
};

// What an element made in this batch starts with.
struct Fresh {
    std::vector<std::string> classes;
    std::string style;
    std::vector<std::pair<std::string, std::string>> attributes;
};

struct Batch {
    std::vector<double> numbers;
    // Each text ends with a NUL: none can hold one, since every text of the page reaches the module as a
    // C string.
    std::string texts;
    std::vector<Fresh> fresh;
    // The slot in `fresh` of each element made in this batch, by its id less the first one's: ids are handed
    // out in turn as the elements are made, so a vector does what a hash map cost dearly for (an allocation
    // per element).
    int firstFresh = 0;
    std::vector<std::size_t> freshOf;
    // The last operation, when it added entries to a list or selected one: the next of the same kind and
    // list joins it. `countAt` is where its count (or index) stands among the numbers.
    Op lastOp{};
    int lastId = 0;
    std::size_t countAt = 0;
};

constexpr std::size_t kNotFresh = static_cast<std::size_t>(-1);

Batch& Pending() {
    static Batch batch;
    return batch;
}

template <class... Numbers>
void Put(Op op, int id, Numbers... numbers) {
    Batch& batch = Pending();
    batch.numbers.push_back(static_cast<double>(op));
    batch.numbers.push_back(id);
    (batch.numbers.push_back(static_cast<double>(numbers)), ...);
    batch.lastOp = op;
    batch.lastId = id;
}

void PutText(std::string_view text) {
    Batch& batch = Pending();
    batch.texts.append(text);
    batch.texts.push_back('\0');
}

Fresh* FreshElement(int id) {
    Batch& batch = Pending();
    if (batch.fresh.empty() || id < batch.firstFresh) return nullptr;
    const auto at = static_cast<std::size_t>(id - batch.firstFresh);
    if (at >= batch.freshOf.size() || batch.freshOf[at] == kNotFresh) return nullptr;
    return &batch.fresh[batch.freshOf[at]];
}

void AppendStyle(Fresh& fresh, std::string_view property, std::string_view value) {
    fresh.style.append(property).append(":").append(value).append(";");
}

}  // namespace

int NewElementId() {
    static int next = 0;
    return ++next;
}

void Flush() {
    Batch& batch = Pending();
    if (batch.numbers.empty()) return;
    // Taken out first: the page may call back into the module while it applies the batch.
    Batch taken = std::move(batch);
    batch = Batch{};
    // The new elements' starting state first: their count, then each one's number of attributes; its
    // texts are its classes, its style and its attributes' names and values.
    std::vector<double> numbers;
    numbers.reserve(1 + taken.fresh.size() + taken.numbers.size());
    numbers.push_back(static_cast<double>(taken.fresh.size()));
    std::string texts;
    for (const Fresh& fresh : taken.fresh) {
        numbers.push_back(static_cast<double>(fresh.attributes.size()));
        for (std::size_t i = 0; i < fresh.classes.size(); ++i) {
            if (i > 0) texts.push_back(' ');
            texts.append(fresh.classes[i]);
        }
        texts.push_back('\0');
        texts.append(fresh.style).push_back('\0');
        for (const auto& [name, value] : fresh.attributes) {
            texts.append(name).push_back('\0');
            texts.append(value).push_back('\0');
        }
    }
    numbers.insert(numbers.end(), taken.numbers.begin(), taken.numbers.end());
    texts.append(taken.texts);
    zw_run(numbers.data(), static_cast<int>(numbers.size()), texts.data(), static_cast<int>(texts.size()));
}

void MakeElement(int id, int parent, std::string_view tag, std::string_view className) {
    Batch& batch = Pending();
    const std::size_t slot = batch.fresh.size();
    Fresh fresh;
    for (std::size_t at = 0; at < className.size();) {
        const std::size_t end = std::min(className.find(' ', at), className.size());
        if (end > at) fresh.classes.emplace_back(className.substr(at, end - at));
        at = end + 1;
    }
    batch.fresh.push_back(std::move(fresh));
    if (slot == 0) batch.firstFresh = id;
    // An id older than the batch's first (none is made so) would only lose its state's joining.
    if (id >= batch.firstFresh) {
        const auto at = static_cast<std::size_t>(id - batch.firstFresh);
        if (at >= batch.freshOf.size()) batch.freshOf.resize(at + 1, kNotFresh);
        batch.freshOf[at] = slot;
    }
    Put(Op::Make, id, parent, slot);
    PutText(tag);
}
void DropElement(int id) { Put(Op::Drop, id); }
void SetStyle(int id, std::string_view property, std::string_view value) {
    if (Fresh* fresh = FreshElement(id)) {
        AppendStyle(*fresh, property, value);
        return;
    }
    Put(Op::Style, id);
    PutText(property);
    PutText(value);
}
void SetAttribute(int id, std::string_view name, std::string_view value) {
    if (Fresh* fresh = FreshElement(id)) {
        for (auto& [had, was] : fresh->attributes) {
            if (had == name) {
                was = value;
                return;
            }
        }
        fresh->attributes.emplace_back(name, value);
        return;
    }
    Put(Op::Attribute, id);
    PutText(name);
    PutText(value);
}
void RemoveAttribute(int id, std::string_view name) {
    if (Fresh* fresh = FreshElement(id)) {
        auto& attributes = fresh->attributes;
        attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                        [&](const auto& attribute) { return attribute.first == name; }),
                         attributes.end());
        return;
    }
    Put(Op::RemoveAttribute, id);
    PutText(name);
}
void SetClass(int id, std::string_view className, bool on) {
    if (Fresh* fresh = FreshElement(id)) {
        auto& classes = fresh->classes;
        const auto found = std::find(classes.begin(), classes.end(), className);
        if (on && found == classes.end()) classes.emplace_back(className);
        if (!on && found != classes.end()) classes.erase(found);
        return;
    }
    Put(Op::Class, id, on ? 1 : 0);
    PutText(className);
}
void SetText(int id, std::string_view text) {
    Put(Op::Text, id);
    PutText(text);
}
void Place(int id, double left, double top, double width, double height) {
    if (Fresh* fresh = FreshElement(id)) {
        AppendStyle(*fresh, "left", CssPixels(left, 3));
        AppendStyle(*fresh, "top", CssPixels(top, 3));
        AppendStyle(*fresh, "width", CssPixels(width, 3));
        AppendStyle(*fresh, "height", CssPixels(height, 3));
        return;
    }
    Put(Op::Place, id, left, top, width, height);
}
void Listen(int id, std::string_view kind) {
    Put(Op::Listen, id);
    PutText(kind);
}
void Focus(int id) { Put(Op::Focus, id); }
void SetFieldValue(int id, std::string_view text, int selStart, int selLength) {
    Put(Op::Field, id, selStart, selLength);
    PutText(text);
}
void SetEntries(int id, std::string_view joined, int count) {
    Put(Op::Entries, id, count);
    PutText(joined);
}
void AppendEntry(int id, std::string_view text) {
    Batch& batch = Pending();
    if (batch.lastOp == Op::Append && batch.lastId == id) {
        // One more line of the last text.
        batch.numbers[batch.countAt] += 1;
        batch.texts.back() = '\n';
        PutText(text);
        return;
    }
    Put(Op::Append, id, 1);
    batch.countAt = batch.numbers.size() - 1;
    PutText(text);
}
void SelectEntry(int id, int index) {
    Batch& batch = Pending();
    if (batch.lastOp == Op::Select && batch.lastId == id) {
        batch.numbers[batch.countAt] = index;
        return;
    }
    Put(Op::Select, id, index);
    batch.countAt = batch.numbers.size() - 1;
}
void ScrollToEntry(int id, int top, double rowPixels) { Put(Op::Scroll, id, top, rowPixels); }
void SetChecked(int id, bool checked) { Put(Op::Checked, id, checked ? 1 : 0); }
void JoinWindowParts(int window, int close, int client) { Put(Op::WindowParts, window, close, client); }
void AttachMenu(int id, std::string_view commands) {
    Put(Op::Menu, id);
    PutText(commands);
}
double ViewportWidth() { return zw_viewport_width(); }
double ViewportHeight() { return zw_viewport_height(); }

}  // namespace zanbarud::web
