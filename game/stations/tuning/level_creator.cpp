/*
 * Draws the random plan of one visit: the details to tune, the colours, the sticker and the
 * wheels.
 */
#include "game/stations/tuning/level_creator.h"

#include "framework/core/utils.h"
#include "game/core/game_settings.h"

namespace game::Tuning {
namespace {

constexpr int kModels = 2;
constexpr int kDetails = 5;
constexpr int kStickers = 3;
constexpr int kWheelSets = 4;

}  // namespace

LevelCreator::LevelCreator(bool /*sameColor*/, int detailQuantityChange) {
    if (detailQuantityChange <= 0 || detailQuantityChange > kDetails)
        detailQuantityChange = Random::Range(1, kDetails + 1);
    carType = GameSettings::GetVariableInQueue("CarsTuning", kModels);

    details = EnumValues<DetailType>();
    Jov::Utils::Shuffle(details, false);
    Jov::Utils::Shuffle(details, false);
    // Cutting a shuffled list cannot repeat a detail: a quantity of 3 keeps the first three.
    details.resize(detailQuantityChange);

    color = Random::Pick(carColorList);
    // The two colour lists share no entry, so the wish always differs from the colour on arrival.
    newColor = Random::Pick(newCarColorList);
    picture = Random::Range(1, kStickers + 1);
    wheel = Random::Range(0, kWheelSets);
}

std::string ColorName(CarColor color) {
    return Jov::Utils::ToLower(NameOf(color));
}

}  // namespace game::Tuning
