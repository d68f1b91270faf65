#pragma once

#include "engine/scene/value.h"

namespace engine {

// A scene value kept as it was written, for a component that can read it only once it has the others.
struct Written : Value {};

inline void Decode(const Value& value, Written& out) {
    out = {value};
}

}  // namespace engine
