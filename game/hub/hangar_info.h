#pragma once

#include "engine/animation/animator.h"
#include "framework/scenes/scenes.h"
#include "game/core/sprite_touch_handler.h"

namespace game {

// One door of the hangar.
class HangarInfo final : public SpriteTouchHandler {
public:
    Jov::Scenes HangarName() const { return hangarName; }
    const std::string& Tag() const { return Owner().Tag(); }
    bool ActiveQuest() const { return activeQuest; }  // it can be entered now

    // Whether the door takes part in the hub at all.
    bool ActiveHangar() const { return activeHangar; }
    void SetActiveHangar(bool value);

    // Opens or shuts it; `isLast` is the highlight.
    void SwitchStateTask(bool state, bool isLast);
    void AnimActiveScene();

    Color LockHangarColor() const { return lockHangarColor; }
    void SetLockHangarColor(Color value) { lockHangarColor = value; }
    Color OpenHangarColor() const { return openHangarColor; }
    void SetOpenHangarColor(Color value) { openHangarColor = value; }

    void Describe(Schema& schema) override;

    Event<HangarInfo&> OnClick;  // shut or not

private:
    void OnCreate() override;
    void TouchUp(const Gesture& gesture) override;

    Jov::Scenes hangarName = Jov::Scenes::None;
    Handle<Object> questIcon;  // shown while it can be entered
    Handle<Object> lockIcon;
    bool activeHangar = true;
    Handle<Animator> m_Animator;
    bool activeQuest = false;
    Handle<SpriteRenderer> ren;
    Color lockHangarColor, openHangarColor;
};

}  // namespace game
