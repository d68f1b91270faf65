#pragma once

#include "engine/animation/skeleton.h"
#include "game/tutorial/finger_swipe.h"

namespace game {

// Shows how to move the gun and the roller, and where to tap the blower, until the child does so.
// The scene also calls on it when the child rests in the middle of a stage.
class FingerWash final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnEnable() override;

    void FingerShowPistol() { Sweep({6.3f, -0.66f, 0}, {0, -1.15f, 0}); }
    void FingerShowWashCloth() { Sweep({-6.59f, -0.33f, 0}, {1.3f, -0.33f, 0}); }
    void FingerTup() { fingerSwipe->On(); }
    void HideFinger();
    void Sweep(Vec3 from, Vec3 to);

    void Remind();  // sweeps from the present tool to what is left to wash, unless a sweep is running
    void EndReminder();

    Handle<Object> finger;
    Handle<SpriteRenderer> sprite;
    Handle<FingerSwipe> fingerSwipe;
    Tween sweep_;
    Tween reminder_;
};

// Keeps a pointer on each stage's tool. The gun gets it only in the very first wash.
class WashTutorial final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    void ShowCurrentPoint(int stage);

    std::vector<Handle<Object>> Positions;  // by stage
    Handle<Object> pointer;
    Handle<Skeleton> skeleton_;
};

}  // namespace game
