#pragma once

#include "framework/framework.h"

namespace Jov {

// The += and -= of a service's event, where joining or leaving also wakes or rests the service.
template <class... Args>
struct EventAccess {
    using Listener = Callback<Args...>;

    void operator+=(Listener listener) const { add(std::move(listener)); }
    void operator-=(const Listener& listener) const { remove(listener); }
    // The service is static, so leaving is its `-=`.
    Subscription Join(Listener listener) const {
        add(listener);
        return Subscription([remove = remove, listener = std::move(listener)] { remove(listener); });
    }

    void (*add)(Listener);
    void (*remove)(const Listener&);
};

}  // namespace Jov
