#pragma once

#include "game/stations/painting/shop_car.h"

namespace game::Painting {

// One of three models in one of five paints, whose driver wishes for another. It is sprayed whole.
class CarPainting final : public ShopCar {
public:
    using CarBase::GetCar;

    void GetCar() override;
    void PrepareCarPainting() override;

private:
    void Park() override;
    void OnObjectPainted() override;
    void BackOut() override;

    void Wear(CarColor paint);
};

}  // namespace game::Painting
