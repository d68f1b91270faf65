/*
 * Gives each tracked object a shared flag that outlives it, so handles and callbacks can still
 * read that it is gone.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace engine {

Tracked::Tracked() {
    life_.over_ = std::make_shared<bool>(false);
}

Tracked::~Tracked() {
    EndLife();
}

void ThrowEmptyHandle() {
    throw std::logic_error("An empty handle was used: its target was never set or has been destroyed.");
}

}  // namespace engine
