#pragma once

#include <memory>

#include "framework/framework.h"

namespace Jov {

// How a service's list refers to a listener interface. It shares one that comes in a shared_ptr.
// Any other is borrowed: a component or other Tracked reads as empty once destroyed, and the rest
// must leave the list in time.
template <class Interface>
class InterfaceRef {
public:
    InterfaceRef(std::nullptr_t) {}
    InterfaceRef(Interface* borrowed) : target_(borrowed) {
        if (const auto* tracked = dynamic_cast<const Tracked*>(borrowed)) life_ = tracked->Life();
    }
    template <class T>
    InterfaceRef(std::shared_ptr<T> shared) : target_(shared.get()), shared_(std::move(shared)) {}

    Interface* Get() const { return life_.IsOver() ? nullptr : target_; }

private:
    Interface* target_ = nullptr;
    std::shared_ptr<Interface> shared_;
    Lifetime life_;
};

}  // namespace Jov
