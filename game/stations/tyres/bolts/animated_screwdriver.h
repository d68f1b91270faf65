#pragma once

#include "engine/animation/animator.h"
#include "game/core/sprite_touch_handler.h"

// Older pieces, which a scene may use on their own.
namespace game {

// Relays the calls of the screwdriver's clip.
class ScrewdriverHelper final : public Component {
public:
    void Working() { WorkingEvent(); }
    void StopWorking() { StopWorkingEvent(); }

    void Describe(Schema& schema) override;

    Event<> WorkingEvent;
    Event<> StopWorkingEvent;
};

// A screwdriver whose clip says when the whirr starts and when the bolt is done.
class Screwdriver final : public Component {
public:
    void Switch(bool state);
    void SetWorkingState(const std::string& state) { screw = state == "screw"; }
    void Working(Handle<Object> tempBolt);
    void StopWork();

    void Describe(Schema& schema) override;

    Event<> ScrewedBolt;

private:
    void OnEnable() override;

    void StartWhirr();
    void FinishBolt();

    Handle<SpriteTouchHandler> handler;
    float speed = 10;  // units a second
    Handle<Animator> anim;
    Handle<ScrewdriverHelper> screwdriverHelper;
    bool screw = false;  // in, not out
};

// Only holds a car's wheels.
class ChangeWheel final : public Component {
public:
    void ChangeWheels(int /*brokeWhell*/) {}

    void Describe(Schema& schema) override { schema.Optional("wheels", wheels); }

private:
    std::vector<Handle<Object>> wheels;
};

}  // namespace game
