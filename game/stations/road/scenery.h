#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/game.h"

namespace game {

// Makes its children look far away or near: they pass the camera at `pace` times the road's speed
// and come round again every `period` units, which must exceed the widest view plus the widest child.
// With pace 0 they ride along.
class ParallaxLayer final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    int ExecutionOrder() const override { return 1; }  // after the camera has moved

    float pace_ = 0;
    float period_ = 50.4f;
    std::vector<float> home_x_;  // of each child
};

// Drifts to the left.
class MovableObject final : public Component {
public:
    void Describe(Schema& schema) override { schema.Optional("speed", speed); }

private:
    void OnUpdate() override { Owner().Move({-speed * Time::Delta(), 0}); }

    float speed = 0;
};

class HideObject final : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void Describe(Schema& schema) override { schema.Required("coll", coll); }

private:
    Handle<Collider> coll;
};

NAMED_ENUM(SegmentSelectionMode, RoundRobin, Random);
NAMED_ENUM(LineOverflowMode, Round, Shrink, Extend);

// Only the settings of a rope: it builds nothing.
class Rope final : public Component {
public:
    void Describe(Schema& schema) override;

    std::vector<Handle<SpriteRenderer>> SegmentsPrefabs;
    SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
    LineOverflowMode OverflowMode = LineOverflowMode::Round;
    bool useBendLimit = true;
    int bendLimit = 45;
    bool HangFirstSegment = false;
    bool HangLastSegment = false;
    Vec2 FirstSegmentConnectionAnchor{0};
    Vec2 LastSegmentConnectionAnchor{0};
    float overlapFactor = 0;
    std::vector<Vec3> nodes{{-3, 0, 0}, {3, 0, 0}};
    bool WithPhysics = true;
};

}  // namespace game
