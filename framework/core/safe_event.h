#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/core/exceptions.h"

namespace Jov {

// A list that holds each listener once and drops one that throws. During a raise a removed listener
// is no longer called and an added one waits for the next raise.
template <class... Args>
class SafeEvent {
public:
    using Listener = Callback<Args...>;

    void operator+=(Listener listener) { Join(std::move(listener)); }
    // Joins as `+=` does; leaving is what `-=` would do then.
    Subscription Join(Listener listener) {
        std::erase_if(invocationList, [](const auto& slot) { return !*slot; });
        if (!listener) return {};
        if (const auto* slot = Find(listener)) return Subscription::ToSlot(*slot);
        return Subscription::ToSlot(
            invocationList.emplace_back(std::make_shared<Listener>(std::move(listener))));
    }
    void operator-=(const Listener& listener) {
        if (const auto* slot = Find(listener)) **slot = nullptr;
    }
    void Clear() {
        for (const auto& slot : std::exchange(invocationList, {})) *slot = nullptr;
    }
    int Count() const {
        return static_cast<int>(
            std::ranges::count_if(invocationList, [](const auto& slot) { return bool(*slot); }));
    }
    explicit operator bool() const { return Count() > 0; }

    void Invoke(Args... args) { Raise(invocationList, args...); }
    // Listeners that join meanwhile stay for the next raise.
    void InvokeAndClear(Args... args) { Raise(std::exchange(invocationList, {}), args...); }

private:
    using Slots = std::vector<std::shared_ptr<Listener>>;

    static void Raise(Slots snapshot, Args... args) {
        for (const auto& slot : snapshot) {
            if (!Utils::Try("SafeEvent", [&] { (*slot)(args...); })) *slot = nullptr;
        }
    }
    const std::shared_ptr<Listener>* Find(const Listener& listener) const {
        const auto found =
            std::ranges::find_if(invocationList, [&](const auto& slot) { return *slot == listener; });
        return found == invocationList.end() ? nullptr : &*found;
    }

    Slots invocationList;
};

// The plain kind of list: a listener may join twice, and an exception ends the raise and reaches the
// raiser.
template <class... Args>
class Multicast {
public:
    using Listener = Callback<Args...>;

    void operator+=(Listener listener) { Join(std::move(listener)); }
    // Joins as `+=` does and tells how to leave again.
    Subscription Join(Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return !*slot; });
        if (!listener) return {};
        return Subscription::ToSlot(slots_.emplace_back(std::make_shared<Listener>(std::move(listener))));
    }
    void operator-=(const Listener& listener) {
        const auto latest =
            std::find_if(slots_.rbegin(), slots_.rend(), [&](const auto& slot) { return *slot == listener; });
        if (latest != slots_.rend()) slots_.erase(std::prev(latest.base()));
    }
    // Calls those who listened when the raise began.
    void Invoke(Args... args) const {
        std::vector<Listener> listeners;
        for (const auto& slot : slots_) listeners.push_back(*slot);
        for (const Listener& listener : listeners) listener(args...);
    }

private:
    std::vector<std::shared_ptr<Listener>> slots_;
};

}  // namespace Jov
