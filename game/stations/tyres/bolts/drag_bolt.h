#pragma once

#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/game.h"

namespace game {

// A bolt that is dropped on a tagged collider: the other way to put bolts on a wheel. Do not give it
// a touch handler as well, or it reports twice.
class DragBolt final : public Component, public PressListener {
public:
    static constexpr int kMayDrag = 1, kMayNotDrag = 2;

    Vec3 DefaultPos() const { return defaultPos; }

    void Describe(Schema& schema) override;

    Event<DragBolt&> onDragBolt;

private:
    void OnEnable() override;
    void OnFirstFrame() override { defaultPos = Owner().Position(); }
    void OnPressHeld() override;
    void OnRelease() override;

    void CheckIsRedtDrag(int kind);
    Collider* TryGetOverlappingTargetCollider() const;

    Handle<Camera> _camera;
    Handle<Collider> collider;
    std::string TargetTag;
    bool isBoltRedy = false;
    Vec3 defaultPos{0};
};

}  // namespace game
