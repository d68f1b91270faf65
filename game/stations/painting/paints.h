#pragma once

#include "game/core/car_info.h"

// The five paints, Red to Purple, and the grey primer.
namespace game::Paints {

inline constexpr Color kPrimer = Color::FromBytes(89, 89, 89);

bool IsPaint(CarColor color);
CarColor Any();
CarColor Named(const std::string& button_text);  // Grey for an unknown text
Color TintOf(CarColor paint);                    // white for a colour that is no paint
SpriteRef PictureOf(const CarInfo& model, CarColor paint);

}  // namespace game::Paints
