#pragma once

#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "game/game.h"

namespace game {

NAMED_ENUM(CarColor, Grey, Azure, Blue, Pink, Red, Yellow, Green, Orange, Purple);
NAMED_ENUM(CarType, sedan, miniCar, pickup, car1, car2, car3, car4);
// The body panels that can be replaced.
NAMED_ENUM(DetailType, trunk, hood, roof, bottom, door);
// The names are the skins of the truck skeleton.
NAMED_ENUM(TruckType, Redpic, Night, Goat, American, Energy, Ancient, ReactiveTruck, Shark, Hauler, Hot,
           Metal, Fast, Skull, Power, VN, RedCar, BlueCar);

// What one car model of the paint shop or the body shop looks like.
class CarInfo final : public Component {
public:
    Object& PointToBorn() const { return *pointToBorn; }  // where the model is placed
    // Place, scale and picture of each body panel's card.
    const std::vector<Vec2>& PointToBornDetsils() const { return pointToBornDetsils; }
    const std::vector<Vec2>& ScaleDetsils() const { return scaleDetsils; }
    const std::vector<SpriteRef>& Details() const { return details; }
    CarType CarModel() const { return carModel; }
    Skeleton& CarSkeletonAnimation() const { return *carSkeletonAnimation; }
    Skeleton& Driver() const { return *driver; }
    const SpriteRef& Contour() const { return contour; }
    const SpriteRef& RedColor() const { return redColor; }
    const SpriteRef& YellowColor() const { return yellowColor; }
    const SpriteRef& OrangeColor() const { return orangeColor; }
    const SpriteRef& PurpleColor() const { return purpleColor; }
    const SpriteRef& GreenColor() const { return greenColor; }

    void Describe(Schema& schema) override;

private:
    Handle<Object> pointToBorn;
    static constexpr int kPanels = 5;  // one of each DetailType
    // What a refused list gives: panels at the origin, mirrored as a model facing left wants them.
    std::vector<Vec2> pointToBornDetsils = std::vector<Vec2>(kPanels, Vec2(0));
    std::vector<Vec2> scaleDetsils = std::vector<Vec2>(kPanels, Vec2(-1, 1));
    CarType carModel = CarType::sedan;
    Handle<Skeleton> carSkeletonAnimation, driver;
    SpriteRef contour, redColor, yellowColor, orangeColor, purpleColor, greenColor;
    std::vector<SpriteRef> details;
};

// One picture in each of the five paints.
class ColorsInfo final : public Component {
public:
    SpriteRef GetSprite(CarColor color) const;  // none for a colour that is no paint

    void Describe(Schema& schema) override;

private:
    SpriteRef red, green, orange, yellow, purple;
};

// Labels for scene objects; no code reads them.
class TypeCar final : public Component {
public:
    void Describe(Schema& schema) override { schema.Optional("truckType", truckType); }

    TruckType truckType = TruckType::Redpic;
};
class ChangeCar final : public Component {};

}  // namespace game
