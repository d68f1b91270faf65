#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The running components of one kind, in the order of enabling, for the system that serves them.
// A component joins in OnEnable and leaves in OnDisable. Components are freed only between
// callbacks, so a copy of All() is safe to walk while calling out: skip those no longer running.
template <class T>
class Roster {
public:
    static void Join(T& member) { Members().push_back(&member); }
    static void Leave(T& member) { std::erase(Members(), &member); }
    static const std::vector<T*>& All() { return Members(); }

private:
    static std::vector<T*>& Members() {
        static std::vector<T*> members;
        return members;
    }
};

}  // namespace engine
