#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

// The way back out of a list that was joined. Leaving a second time, or a list that is gone, does
// nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> leave) : leave_(std::move(leave)) {}

    // Leaves by emptying the very place that joining took, wherever it stands by then.
    template <class Listener>
    static Subscription ToSlot(const std::shared_ptr<Listener>& slot) {
        return Subscription([slot = std::weak_ptr(slot)] {
            if (const auto place = slot.lock()) *place = nullptr;
        });
    }

    void Leave() {
        if (const auto leave = std::exchange(leave_, nullptr)) leave();
    }

private:
    std::function<void()> leave_;
};

// A list of listeners, called in the order of joining. Joining twice means being called twice.
// A listener leaves by `-=`, by its subscription or when its owner is destroyed; a hidden owner keeps
// listening.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void operator+=(Listener listener) { Join(std::move(listener)); }
    // Joins as `+=` does and tells how to leave again.
    Subscription Join(Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return !*slot; });
        if (!listener) return {};
        return Subscription::ToSlot(slots_.emplace_back(std::make_shared<Listener>(std::move(listener))));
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
