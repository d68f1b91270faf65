#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider;

// What lies between the finger and the world: the interface. Points are screen pixels.
class TouchLayer {
public:
    // True if something of the layer is at this point, whether it reacts or not.
    virtual bool Covers(Vec2 point) const = 0;
    // True if the layer keeps a touch at this point from that collider.
    virtual bool Shields(const Collider& collider, Vec2 point) const = 0;

    // The driving finger. Aim chooses what is hit before the world hears of the touch; Press follows
    // afterwards and tells whether the finger has got hold of something.
    virtual void Aim(Vec2 point) = 0;
    virtual bool Press() = 0;
    virtual void Move(Vec2 point) = 0;
    virtual void Release(bool cancelled) = 0;

protected:
    ~TouchLayer() = default;
};

// The layer must last for the run.
void SetTouchLayer(TouchLayer& layer);

}  // namespace engine
