#include "game/stations/tuning/car_parts.h"

#include "framework/core/utils.h"
#include "game/core/car_base.h"

namespace game::Tuning {

const char* BodySlot(DetailType type) {
    static const std::map<DetailType, const char*> dict_Slots{
        {DetailType::trunk, CarBase::trunk}, {DetailType::hood, CarBase::hood},
        {DetailType::roof, CarBase::roof},   {DetailType::bottom, CarBase::bottom},
        {DetailType::door, CarBase::door},
    };
    return dict_Slots.at(type);
}

void HideBrokenParts(Skeleton& car) {
    for (const char* slot : CarBase::BrokenDetails) car.SetAttachment(slot, "");
}

void ShowSticker(Skeleton& car, int picture) {
    car.SetAttachment(kStickerSlot, fmt::format("{} {}", kStickerSlot, picture));
}

Overlays ByDetail(const std::vector<Handle<Object>>& overlays) {
    Overlays by_detail;
    for (const auto& overlay : overlays) by_detail[Jov::Utils::ToEnum<DetailType>(overlay->Name())] = overlay;
    return by_detail;
}

void Wheels::Describe(Schema& schema) {
    schema.Required("disks", disks);
    schema.Required("brakeShoes", brakeShoes);
    schema.Required("frontWheelDisk", frontWheelDisk);
    schema.Required("frontWheelBrakeShoe", frontWheelBrakeShoe);
    schema.Required("backWheelDisk", backWheelDisk);
    schema.Required("backWheelBrakeShoe", backWheelBrakeShoe);
}

bool Wheels::Fit(const std::string& wheelPosition, const std::string& wheelId) {
    const bool front = wheelPosition == kFront;
    for (std::size_t set = 0; set < brakeShoes.size(); ++set) {
        if (std::to_string(set) != wheelId) continue;
        (front ? frontWheelDisk : backWheelDisk)->sprite = disks.at(set);
        (front ? frontWheelBrakeShoe : backWheelBrakeShoe)->sprite = brakeShoes[set];
        return true;
    }
    return false;
}

}  // namespace game::Tuning
