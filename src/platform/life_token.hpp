#pragma once

#include <functional>
#include <memory>

namespace zanbarud {

// Tells a toolkit binder that the control or window it mirrors is being destroyed. The binder puts the
// only strong copy into the object's observer slot and keeps a weak one, so the token dies with the
// object (or when the observer is replaced) and calls `gone` then. A binder that goes first disarms it.
struct LifeToken {
    std::function<void()> gone;
    ~LifeToken() {
        if (gone) gone();
    }
};

// The binder's own end: its object is no longer to be told about it.
inline void Disarm(const std::weak_ptr<LifeToken>& token) {
    if (const std::shared_ptr<LifeToken> held = token.lock()) held->gone = nullptr;
}

}  // namespace zanbarud
