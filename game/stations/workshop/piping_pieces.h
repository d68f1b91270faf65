#pragma once

#include "engine/animation/animator.h"
#include "engine/render/particle_emitter.h"
#include "game/core/sprite_touch_handler.h"

// The pieces of the wire puzzle ("piping").
namespace game {

NAMED_ENUM(PipingType, pipe, triangle, angle, start_end, cross);
NAMED_ENUM(wiresType, redWires);

// A picture for each shape of tile.
struct TileSprites {
    const SpriteRef& Of(PipingType type) const;
    void Describe(Schema& schema);

    SpriteRef pipe, triangle, angle, start_end, cross;
};

// A spare set of pictures; the puzzle has its own.
class PipingSprites final : public Component {
public:
    const SpriteRef& pipe() const { return sprites_.pipe; }
    const SpriteRef& triangle() const { return sprites_.triangle; }
    const SpriteRef& angle() const { return sprites_.angle; }
    const SpriteRef& cross() const { return sprites_.cross; }
    const SpriteRef& start_end() const { return sprites_.start_end; }

    void Describe(Schema& schema) override { sprites_.Describe(schema); }

private:
    TileSprites sprites_;
};

// A tile. Levels are authored solved: each tile turns itself out of place.
class PipingInfo final : public Component {
public:
    PipingType Type() const { return type; }
    SpriteRenderer& Ren() const { return *ren; }
    bool RightPosition() const { return rightPosition; }
    void SetRightPosition(bool value) { rightPosition = value; }
    bool IsRightAt(int angle) const;

    void Describe(Schema& schema) override { schema.Required("type", type); }

    int degrees = 0;  // where it stands or is turning to; its object's angle is too inexact to compare

private:
    void OnCreate() override;

    PipingType type = PipingType::pipe;
    Handle<SpriteRenderer> ren;
    bool rightPosition = false;
    std::vector<int> rightPositionList;
};

// Turns its tile on a tap, until it is right; from then on the tile only wiggles.
class PipingController final : public SpriteTouchHandler {
public:
    bool RightPosition() const { return rightPosition; }

    bool Enable = false;
    Event<> PressPiping;  // at the start of a turn

private:
    void OnFirstFrame() override;
    void TouchUp(const Gesture& gesture) override;

    void Rotation();
    void Cancel();
    Tween TurnTo(int degrees);

    Handle<PipingInfo> pipingInfo;
    bool rightPosition = false;
};

// On the root of a level.
class LevelInfo final : public Component {
public:
    const SpriteRef& Fon() const { return fon; }  // the board
    Vec3 LevelPosition() const { return levelPosition; }
    Vec3 LampPosition() const { return lampPosition; }
    float LampAnglePosition() const { return lampAnglePosition; }

    void Describe(Schema& schema) override;

    std::vector<Handle<PipingInfo>> pipingInfoList;  // the hint goes through it backwards
    std::vector<Handle<PipingController>> pipingListControllers;

private:
    SpriteRef fon;
    Vec3 levelPosition{0};
    Vec3 lampPosition{0};
    float lampAnglePosition = 0;
};

class Lamp final : public Component {
public:
    void TurnOn();
    void TurnOff();
    void SetLampPosition(Vec3 position, float angle);

    void Describe(Schema& schema) override;

private:
    Handle<Object> lampTransform;
    Handle<ParticleEmitter> spark;
    Handle<Animator> lampAnimator;
};

}  // namespace game
