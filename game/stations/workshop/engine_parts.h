#pragma once

#include "game/core/sprite_touch_handler.h"

namespace game {

// One of the six parts in the engine bay.
class DetailController final : public SpriteTouchHandler {
public:
    const std::string& DetailName() const { return detailName; }
    Vec3 StartPosition() const { return startPosition; }
    bool Broken() const { return broken; }
    bool Hide() const { return hide; }                    // thrown away and not yet replaced
    bool PlayPazleGame() const { return playPazleGame; }  // it is the part to exchange, and may be dragged
    void SetPlayPazleGame(bool value) { playPazleGame = value; }

    void AssignDetail(bool state);  // true breaks it
    void TurnBack() override;
    void HideObj(Vec3 pos);
    void TurnBackAsNew();

    void Describe(Schema& schema) override;

    Event<DetailController&> FingerDown;
    Event<DetailController&> FingerUp;
    Event<DetailController&> DetailTurnBack;

private:
    void OnCreate() override { ren = &Owner().Require<SpriteRenderer>(); }
    void TouchStart(const Gesture& gesture) override;
    void TouchUp(const Gesture& gesture) override;

    bool IsHeldBy(const Gesture& gesture) const { return playPazleGame && !hide && IsPicked(gesture); }
    void Seat();

    SpriteRef newDetail, brokenDetail;
    std::string detailName;
    Handle<SpriteRenderer> ren;
    Tween tweener;  // the way back, or into the trash can
    bool hide = false;
    bool broken = false;
    bool playPazleGame = false;
    bool& focus = follow;  // being dragged; the base does the following
};

// The replacement on its way from the parts panel to the engine.
class NewDetail final : public SpriteTouchHandler {
public:
    const std::string& CurrentDetailName() const { return currentDetailName; }

    void ChooseNewDetail(const std::string& name);  // and starts the drag
    void StartDrag();
    void StopDrag() { StopFollowing(); }

    void Describe(Schema& schema) override;

    Vec2 startScalePos{0};  // where it stood before this drag

private:
    void OnCreate() override { ren = &Owner().Require<SpriteRenderer>(); }

    Handle<SpriteRenderer> ren;
    SpriteRef motor, battery, filter_1, filter_2, water_1, water_2;
    std::string currentDetailName;
};

}  // namespace game
