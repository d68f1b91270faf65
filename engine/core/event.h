#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

// A list of listeners, called in the order of joining. Joining twice means being called twice.
// A listener leaves by `-=` or when its owner is destroyed; a hidden owner keeps listening.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void operator+=(Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return !*slot; });
        if (listener) slots_.push_back(std::make_shared<Listener>(std::move(listener)));
    }
    // Removes the latest equal listener.
    void operator-=(const Listener& listener) {
        for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot) {
            if (**slot != listener) continue;
            **slot = nullptr;
            return;
        }
    }
    void Clear() {
        for (const auto& slot : slots_) *slot = nullptr;
        slots_.clear();
    }
    bool HasListeners() const {
        return std::any_of(slots_.begin(), slots_.end(), [](const auto& slot) { return bool(*slot); });
    }

    // Raises over a snapshot: a listener removed meanwhile is skipped, one added waits for the next
    // raise. A listener's exception is logged and the others still hear.
    void operator()(Args... args) const {
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) slot->CallGuarded(args...);
    }

private:
    std::vector<std::shared_ptr<Listener>> slots_;
};

}  // namespace engine
