#pragma once

#include "game/core/money/counter.h"
#include "game/stations/painting/paint_shop/platform_manager.h"
#include "game/stations/painting/shop_director.h"

namespace game::Painting {

// The paint shop: the child picks any colour, the driver steps out, and the whole car is sprayed.
class GameManager final : public ShopDirector, public StationInstance<GameManager> {
public:
    void MakeOrder() override;
    void PaintingFinish() override;
    void PlatformLowestPosition();
    void DriverBack();

    CarColor SelectedColor() const { return selectedColor; }
    void SetSelectedColor(CarColor color) { selectedColor = color; }

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;

    void CallCar() override;
    void TakeColor(CarColor color) override;

    Handle<PlatformManager> platformManager;
    Handle<Counter> moneyCounter;
    Handle<ControlPanel> controlPanel;
    CarColor selectedColor = CarColor::Grey;
    bool painted = false;
};

}  // namespace game::Painting
