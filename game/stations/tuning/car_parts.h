#pragma once

#include <map>

#include "engine/render/sprite_renderer.h"
#include "game/core/car_info.h"

// What the car and its picture in the example cloud have in common.
namespace game::Tuning {

inline constexpr const char* kFirstModel = "Car_1";
inline constexpr const char* kStickerSlot = "nakleyka";
inline constexpr const char* kFront = "front";
inline constexpr const char* kBack = "back";

const char* BodySlot(DetailType type);
void HideBrokenParts(Skeleton& car);
void ShowSticker(Skeleton& car, int picture);

// Untinted pictures that go with tuned details, by the detail that each object is named after.
using Overlays = std::map<DetailType, Handle<Object>>;
Overlays ByDetail(const std::vector<Handle<Object>>& overlays);

// The wheel sets on offer, and the renderers that show the fitted ones.
struct Wheels {
    // Any position but "front" is the back. False, with nothing changed, for an unknown set.
    bool Fit(const std::string& wheelPosition, const std::string& wheelId);

    void Describe(Schema& schema);

    std::vector<SpriteRef> disks, brakeShoes;  // a set's id is its index as text
    Handle<SpriteRenderer> frontWheelDisk, frontWheelBrakeShoe, backWheelDisk, backWheelBrakeShoe;
};

}  // namespace game::Tuning
