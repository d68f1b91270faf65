#pragma once

#include "engine/physics/collider.h"
#include "game/core/car_info.h"
#include "game/core/sprite_touch_handler.h"

// The body panels of the car screen. A panel's picture has the car's origin for its pivot, so each of
// these draws it on a child, which it shifts to bring the picture's middle under the finger.
namespace game {

// The replacement panels of one car model.
class KitDetails final : public Component {
public:
    const std::string& KitId() const { return kitId; }
    const SpriteRef& Trunk() const { return trunk; }
    const SpriteRef& Hood() const { return hood; }
    const SpriteRef& Roof() const { return roof; }
    const SpriteRef& Door() const { return door; }
    const SpriteRef& Bottom() const { return bottom; }
    const SpriteRef& SpriteOf(DetailType type) const;

    void Describe(Schema& schema) override;

private:
    std::string kitId;
    SpriteRef trunk, hood, roof, door, bottom;
};

// One panel of a car. It is drawn only while it is carried; otherwise the car's skeleton shows it.
class DetailsController final : public SpriteTouchHandler {
public:
    void TurnBack() override;
    void HideObj(Vec3 pos);
    // Call it once the car has parked: the place to which the panel returns is taken anew.
    void MakeReady(bool value);

    void Describe(Schema& schema) override;

    DetailType type = DetailType::trunk;
    bool broken = false;
    bool onCar = false;                // a replacement has been fitted
    bool readyChangePosition = false;  // it may be picked up
    Handle<SpriteRenderer> Ren;

    Event<DetailsController&> TouchUpEvent;
    Event<DetailType> HoldItem;
    Event<DetailType> PutBackItem;

private:
    void OnCreate() override;
    void TouchStart(const Gesture& gesture) override;
    void TouchUp(const Gesture& gesture) override;

    void SetCarried(bool carried);
    void PutBack();

    Handle<Collider> col;
    Vec3 offset{0};  // from its parent
    Tween seq;
};

// The replacement panel on its way from a kit button to the car.
class NewDetailController final : public SpriteTouchHandler {
public:
    void Become(DetailType type, SpriteRef sprite);
    void StartDrag();
    void StopDrag() { StopFollowing(); }
    void TurnBack() override;  // at once, and without its picture

    DetailType Type = DetailType::trunk;
    Handle<SpriteRenderer> Ren;
    Vec2 startScalePosition{0};  // where the drag began

private:
    void OnCreate() override { Ren = Owner().GetInChildren<SpriteRenderer>(); }
};

}  // namespace game
