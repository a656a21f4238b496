#include "qt/qt_modal.hpp"

namespace zanbarud {

namespace {
int depth = 0;
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

int ModalDepth() { return depth; }

ModalScope::ModalScope() { ++depth; }

ModalScope::~ModalScope() {
    if (--depth == 0 && Hook()) Hook()();
}

void SetModalEndHook(std::function<void()> hook) { Hook() = std::move(hook); }

}  // namespace zanbarud
