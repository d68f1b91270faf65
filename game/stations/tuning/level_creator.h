#pragma once

#include <array>

#include "game/core/car_info.h"

namespace game::Tuning {

// The plan of one visit, drawn when it is made: the client's wish, and later the child's choices.
class LevelCreator final : public Tracked {
public:
    // A quantity outside 1 to 5 is drawn at random. `sameColor` has no effect.
    LevelCreator(bool sameColor, int detailQuantityChange);

    static const auto& NewCarColorList() { return newCarColorList; }

    int CarType() const { return carType; }
    const std::vector<DetailType>& Details() const { return details; }
    CarColor Color() const { return color; }  // on arrival
    CarColor NewColor() const { return newColor; }
    void SetNewColor(CarColor value) { newColor = value; }
    int Picture() const { return picture; }  // the sticker, from 1
    void SetPicture(int value) { picture = value; }
    int Wheel() const { return wheel; }  // the wheel set, from 0

private:
    static constexpr std::array carColorList{CarColor::Azure, CarColor::Green, CarColor::Pink,
                                             CarColor::Yellow};
    static constexpr std::array newCarColorList{CarColor::Red, CarColor::Blue, CarColor::Purple,
                                                CarColor::Grey, CarColor::Orange};

    int carType;
    std::vector<DetailType> details;
    CarColor color;
    CarColor newColor;
    int picture;
    int wheel;
};

// Its key in the shared colour table.
std::string ColorName(CarColor color);

}  // namespace game::Tuning
