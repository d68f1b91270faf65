#pragma once

#include <cstring>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

// Marks a lambda as belonging to nobody: it lasts, so it must not capture anything that a scene owns.
inline constexpr const Tracked* kNoOwner = nullptr;

void LogEscapedException(const std::exception& error);

// Runs `step`. An exception is logged as an error, and the frame goes on.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        LogEscapedException(error);
    }
}

// What makes two callbacks the same.
struct CallbackIdentity {
    const void* target = nullptr;
    std::size_t function[2] = {};

    template <class Function>
    static CallbackIdentity Of(const void* target, Function function) {
        static_assert(sizeof function <= sizeof CallbackIdentity::function);
        CallbackIdentity identity{target};
        std::memcpy(identity.function, &function, sizeof function);
        return identity;
    }
    static CallbackIdentity Unique();
    bool operator==(const CallbackIdentity&) const = default;
};

// Something to call later, which knows its owner and does nothing once the owner is destroyed.
//
//     {this, &Pump::Stop}            equal to every other callback of that object and method
//     {this, [this] { Show(3); }}    equal only to its own copies
//     &Service::Flush                a static function: no owner, it lasts
//
// A method or lambda without parameters may stand for any callback; it ignores the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    Callback(void (*function)(Args...))
        : function_(function), identity_(CallbackIdentity::Of(nullptr, function)) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : function_([owner, method]([[maybe_unused]] Args... args) {
              if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                  (owner->*method)(args...);
              } else {
                  (owner->*method)();
              }
          }),
          identity_(CallbackIdentity::Of(static_cast<const Tracked*>(owner), method)),
          owner_(owner->Life()) {}

    template <class Lambda>
    requires std::is_class_v<Lambda> Callback(const Tracked* owner, Lambda lambda)
        : identity_(CallbackIdentity::Unique()), owner_(owner ? owner->Life() : Lifetime{}) {
        if constexpr (std::is_invocable_v<Lambda&, Args...>) {
            function_ = std::move(lambda);
        } else {
            function_ = [lambda = std::move(lambda)](Args...) mutable { lambda(); };
        }
    }

    // False when nothing was set or the owner is gone.
    explicit operator bool() const { return function_ && !owner_.IsOver(); }
    // True when something was set and its owner is gone.
    bool IsOrphaned() const { return owner_.IsOver(); }
    bool operator==(const Callback& other) const {
        return identity_ == other.identity_ && IsOrphaned() == other.IsOrphaned();
    }

    // Lets exceptions through. The callback may be reassigned while it runs.
    void operator()(Args... args) const {
        if (!*this) return;
        auto running = function_;
        running(args...);
    }
    void CallGuarded(Args... args) const {
        Guarded([&] { (*this)(args...); });
    }

private:
    std::function<void(Args...)> function_;
    CallbackIdentity identity_;
    Lifetime owner_;
};

using Action = Callback<>;

}  // namespace engine
