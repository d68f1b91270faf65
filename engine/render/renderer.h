#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class Camera;
class Painter;

// Anything that draws. Within a camera the lower sorting order is behind, then the greater depth,
// then the renderer that was made earlier. A subclass that overrides OnEnable, OnDisable or Describe
// calls this class's too.
class Renderer : public Component {
public:
    Renderer();

    // Between frames, and only if a picture is wanted: it must not change the game. The painter's
    // transform starts as the identity.
    virtual void Draw(Painter& painter) = 0;
    // In the world; for an overlay, in screen pixels.
    virtual Rect Bounds() const = 0;
    // An overlay is drawn after all cameras, in screen pixels.
    virtual bool IsOverlay() const { return false; }
    // By default every camera.
    virtual bool IsShownBy(const Camera& camera) const;
    // The sorting orders of what it draws; by default just `order`.
    virtual int LowestOrder() const { return order; }
    virtual int HighestOrder() const { return order; }

    // Running, with its bounds in some camera's view.
    bool IsVisible() const;
    long CreationOrder() const { return creation_order_; }

    void Describe(Schema& schema) override;

    int order = 0;
    // After the late updates of the frame in which it left the last camera's view or was switched off.
    Event<> became_invisible;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RunRenderNotices();

    long creation_order_;
    bool was_visible_ = false;
};

// For the frame loop, pictures or not: raises became-invisible and after-render events.
void RunRenderNotices();

}  // namespace engine
