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

    void operator+=(Listener listener) {
        std::erase_if(invocationList, [](const auto& slot) { return !*slot; });
        if (listener && !Find(listener))
            invocationList.push_back(std::make_shared<Listener>(std::move(listener)));
    }
    void operator-=(const Listener& listener) {
        if (Listener* slot = Find(listener)) *slot = nullptr;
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
    Listener* Find(const Listener& listener) const {
        const auto found =
            std::ranges::find_if(invocationList, [&](const auto& slot) { return *slot == listener; });
        return found == invocationList.end() ? nullptr : found->get();
    }

    Slots invocationList;
};

// The plain kind of list: a listener may join twice, and an exception ends the raise and reaches the
// raiser.
template <class... Args>
class Multicast {
public:
    using Listener = Callback<Args...>;

    void operator+=(Listener listener) {
        std::erase_if(listeners_, [](const Listener& joined) { return !joined; });
        if (listener) listeners_.push_back(std::move(listener));
    }
    void operator-=(const Listener& listener) {
        const auto latest = std::find(listeners_.rbegin(), listeners_.rend(), listener);
        if (latest != listeners_.rend()) listeners_.erase(std::prev(latest.base()));
    }
    void Invoke(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace Jov
