/*
 * Translates between the paints' enum values, button texts, tints and car pictures. The enum value
 * less kFirst is the index into both tables, so the names, the tints and the enum must keep the
 * same order.
 */
#include "game/stations/painting/paints.h"

namespace game::Paints {
namespace {

constexpr int kFirst = static_cast<int>(CarColor::Red);
constexpr int kCount = 5;
constexpr std::array<const char*, kCount> kNames{"red", "yellow", "green", "orange", "purple"};
constexpr std::array<Color, kCount> m_Colors{Color::FromBytes(255, 65, 38), Color::FromBytes(255, 244, 51),
                                             Color::FromBytes(115, 248, 52), Color::FromBytes(243, 151, 49),
                                             Color::FromBytes(167, 38, 255)};

}  // namespace

bool IsPaint(CarColor color) {
    return color >= CarColor::Red && color <= CarColor::Purple;
}

CarColor Any() {
    // The last of five paints is kFirst + 4, so this relies on Range leaving out its upper bound.
    return static_cast<CarColor>(Random::Range(kFirst, kFirst + kCount));
}

CarColor Named(const std::string& button_text) {
    const auto name = std::ranges::find(kNames, button_text);
    // "green" stands at index 2 and so gives kFirst + 2, whose tint is m_Colors[2].
    return name == kNames.end() ? CarColor::Grey : static_cast<CarColor>(kFirst + (name - kNames.begin()));
}

Color TintOf(CarColor paint) {
    // The check comes before the lookup because Grey has no entry in the table.
    return IsPaint(paint) ? m_Colors[static_cast<int>(paint) - kFirst] : Color::White();
}

SpriteRef PictureOf(const CarInfo& model, CarColor paint) {
    switch (paint) {
        case CarColor::Red: return model.RedColor();
        case CarColor::Yellow: return model.YellowColor();
        case CarColor::Green: return model.GreenColor();
        case CarColor::Orange: return model.OrangeColor();
        case CarColor::Purple: return model.PurpleColor();
        default: return nullptr;
    }
}

}  // namespace game::Paints
