#include "web/dom.hpp"

#include <emscripten.h>

#include <string>

// Each call hands its texts over as UTF-8 with their lengths; runtime.js does the DOM work.
// clang-format off
EM_JS(void, zw_make, (int id, int parent, const char* tag, int tagLength, const char* cls, int clsLength), {
    ZW.make(id, parent, UTF8ToString(tag, tagLength), UTF8ToString(cls, clsLength));
});
EM_JS(void, zw_drop, (int id), { ZW.drop(id); });
EM_JS(void, zw_style, (int id, const char* p, int pl, const char* v, int vl), {
    ZW.nodes[id].style.setProperty(UTF8ToString(p, pl), UTF8ToString(v, vl));
});
EM_JS(void, zw_attr, (int id, const char* n, int nl, const char* v, int vl), {
    ZW.nodes[id].setAttribute(UTF8ToString(n, nl), UTF8ToString(v, vl));
});
EM_JS(void, zw_remove_attr, (int id, const char* n, int nl), { ZW.nodes[id].removeAttribute(UTF8ToString(n, nl)); });
EM_JS(void, zw_class, (int id, const char* n, int nl, int on), {
    ZW.nodes[id].classList.toggle(UTF8ToString(n, nl), !!on);
});
EM_JS(void, zw_text, (int id, const char* t, int tl), { ZW.setText(id, UTF8ToString(t, tl)); });
EM_JS(void, zw_place, (int id, double l, double t, double w, double h), { ZW.place(id, l, t, w, h); });
EM_JS(void, zw_listen, (int id, const char* k, int kl), { ZW.listen(id, UTF8ToString(k, kl)); });
EM_JS(void, zw_focus, (int id), { ZW.focus(id); });
EM_JS(void, zw_field, (int id, const char* t, int tl, int start, int length), {
    ZW.setField(id, UTF8ToString(t, tl), start, length);
});
EM_JS(void, zw_entries, (int id, const char* t, int tl, int count), {
    ZW.setEntries(id, count ? UTF8ToString(t, tl).split("\n") : []);
});
EM_JS(void, zw_append, (int id, const char* t, int tl), { ZW.appendEntry(id, UTF8ToString(t, tl)); });
EM_JS(void, zw_select, (int id, int index), { ZW.selectEntry(id, index); });
EM_JS(void, zw_scroll, (int id, int top, double row), { ZW.scrollTo(id, top, row); });
EM_JS(void, zw_checked, (int id, int on), { ZW.nodes[id].checked = !!on; });
EM_JS(double, zw_viewport_width, (), { return document.documentElement.clientWidth; });
EM_JS(double, zw_viewport_height, (), { return document.documentElement.clientHeight; });
EM_JS(void, zw_window_parts, (int id, int close, int client), {
    ZW.nodes[id].zwClose = ZW.nodes[close];
    ZW.nodes[id].zwClient = ZW.nodes[client];
});
// clang-format on

namespace zanbarud::web {
namespace {
int Length(std::string_view text) { return static_cast<int>(text.size()); }
}  // namespace

int NewElementId() {
    static int next = 0;
    return ++next;
}

void MakeElement(int id, int parent, std::string_view tag, std::string_view className) {
    zw_make(id, parent, tag.data(), Length(tag), className.data(), Length(className));
}
void DropElement(int id) { zw_drop(id); }
void SetStyle(int id, std::string_view property, std::string_view value) {
    zw_style(id, property.data(), Length(property), value.data(), Length(value));
}
void SetAttribute(int id, std::string_view name, std::string_view value) {
    zw_attr(id, name.data(), Length(name), value.data(), Length(value));
}
void RemoveAttribute(int id, std::string_view name) { zw_remove_attr(id, name.data(), Length(name)); }
void SetClass(int id, std::string_view className, bool on) {
    zw_class(id, className.data(), Length(className), on ? 1 : 0);
}
void SetText(int id, std::string_view text) { zw_text(id, text.data(), Length(text)); }
void Place(int id, double left, double top, double width, double height) {
    zw_place(id, left, top, width, height);
}
void Listen(int id, std::string_view kind) { zw_listen(id, kind.data(), Length(kind)); }
void Focus(int id) { zw_focus(id); }
void SetFieldValue(int id, std::string_view text, int selStart, int selLength) {
    zw_field(id, text.data(), Length(text), selStart, selLength);
}
void SetEntries(int id, std::string_view joined, int count) {
    zw_entries(id, joined.data(), Length(joined), count);
}
void AppendEntry(int id, std::string_view text) { zw_append(id, text.data(), Length(text)); }
void SelectEntry(int id, int index) { zw_select(id, index); }
void ScrollToEntry(int id, int top, double rowPixels) { zw_scroll(id, top, rowPixels); }
void SetChecked(int id, bool checked) { zw_checked(id, checked ? 1 : 0); }
void JoinWindowParts(int window, int close, int client) { zw_window_parts(window, close, client); }
double ViewportWidth() { return zw_viewport_width(); }
double ViewportHeight() { return zw_viewport_height(); }

}  // namespace zanbarud::web
