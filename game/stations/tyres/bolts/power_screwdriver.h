#pragma once

#include "engine/animation/animator.h"
#include "game/core/sprite_touch_handler.h"

namespace game {

// The power screwdriver. Held near its bolt it drills for as long as the finger stays; tapped, it
// goes there and drills by itself.
class Screwdriver_2 final : public Component {
public:
    void StartWorking(Object& bolt);  // arms it
    void CancelDrilling();
    void Disarm();

    Handle<Object> ArmedOn() const { return working ? tempBolt : nullptr; }
    bool IsDrilling() const { return vibration; }

    void Describe(Schema& schema) override;

    Event<> ScrewedBolt;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void ButtonPress();
    void ButtonUp();
    void Returned();

    void VibrationAuto();
    void StartDrilling();
    void StartTimer();
    void CompleteBolt();
    void FinishedVibration();
    void Finished();

    Handle<SpriteTouchHandler> handler;
    float TimeFinished = 0;  // seconds for a bolt; 0 stands for the default
    Handle<Animator> anim;
    Handle<Object> screwdriverHelper;  // the tip, straight above or below the pivot
    float offset = 0;

    Handle<Object> tempBolt;
    bool working = false;    // armed
    bool press = false;      // held
    Vec2 pressed_at_{0};     // on the screen
    bool vibration = false;  // drilling
    bool autoDrill = false;  // drilling after a tap
    Tween timer, tempTween;
};

// Lets a tool be touched, dragged and returned, or none of these.
void SetToolUsable(SpriteTouchHandler& tool, bool usable);

}  // namespace game
