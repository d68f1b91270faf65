#pragma once

#include "engine/animation/tween.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/game.h"

namespace game {

// A pistol in a tray's slot (its parent). Dragged onto its target it flies in, fades, and comes back
// greyed out.
class FuelPistolBtnController final : public Component {
public:
    void SetInteractible(bool state);
    void EnableColl(bool state) { pistol_coll->Owner().SetActive(state); }
    void AnimatePistol();
    void BringPistolBack();

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { sr = &Owner().Require<SpriteRenderer>(); }
    void OnEnable() override;
    void OnDisable() override;

    void TouchStart(const Gesture& gesture);
    void Drag(const Gesture& gesture);
    void TouchUp();
    void MoveUnder(const Gesture& gesture);
    bool IsOverTarget() const;
    void Retire();

    Handle<Collider> pistol_coll;  // the target
    Color inactive_col{0.7f, 0.7f, 0.7f, 1};
    float z_pos = 5;  // from the camera, while dragged
    Vec2 pannel_scale{0.8f};

    Handle<SpriteRenderer> sr;
    bool interactible = false;
    bool focus = false;  // it is being dragged
    Tween seq;           // the flight in
};

}  // namespace game
