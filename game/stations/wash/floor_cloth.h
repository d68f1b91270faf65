#pragma once

#include "engine/render/particle_emitter.h"
#include "game/core/sprite_touch_handler.h"
#include "game/stations/shared/touch_masks.h"

namespace game {

// The car wash's sponge. While it is held, the mask that was started last erases under the finger.
class FloorCloth final : public SpriteTouchHandler {
public:
    void ShowSponge();
    void HideSponge();
    bool TakesTouches() const { return floorclothEnabled; }

    void DragStart() { StartFollowing(); }
    void DragStop() { StopFollowing(); }

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void TouchStart(const Gesture& touch) override;
    void TouchUp(const Gesture& touch) override;

    void SetCurMask(MaskCarWash& mask);
    void SetCleaning(bool held);
    void PlaySpongeSound();  // arms it: it sounds once the sponge has moved

    Handle<ParticleEmitter> suds_;  // plays while it is held; may be none
    bool floorclothEnabled = false;
    Handle<MaskCarWash> curMask;
    Vec2 currentPosition{0};  // where the sound was armed
    bool cleaning = false;
    bool playSound = false;
};

}  // namespace game
