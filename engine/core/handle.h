#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Tells whether something still exists. The default one belongs to nothing and lasts for ever.
class Lifetime {
public:
    bool IsOver() const { return over_ && *over_; }

private:
    friend class Tracked;
    std::shared_ptr<bool> over_;
};

// Base of whatever a Handle may point at or a Callback may belong to.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    const Lifetime& Life() const { return life_; }

protected:
    // Empties all handles ahead of the destructor.
    void EndLife() { *life_.over_ = true; }

private:
    Lifetime life_;
};

[[noreturn]] void ThrowEmptyHandle();

// A pointer that owns nothing and reads as empty once its target is destroyed. Using an empty
// handle throws. T may be incomplete where the handle is only declared or copied.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U* target)
        : target_(target), life_(target ? target->Life() : Lifetime{}) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    T* Get() const { return life_.IsOver() ? nullptr : target_; }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyHandle();
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

}  // namespace engine
