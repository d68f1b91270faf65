#pragma once

#include "game/stations/painting/body_shop/broken_body.h"
#include "game/stations/painting/shop_car.h"

namespace game::RapairCar {

// One of four damaged models. Its new panels are sprayed one after another, in its own colour.
class CarPainting final : public ShopCar {
public:
    void GetBrokenCar();  // never the same model twice in a scene
    void NextDetails() { currentBrokenCar->NextSLot(); }
    void PrepareCarPainting() override;

    const InitBrokenCar& BrokenBody() const { return *currentBrokenCar; }

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;

    void Park() override;
    void OnObjectPainted() override;
    void BackOut() override;

    void StepAside();
    void GetBackIn();
    void MakePanel(int panel);
    void OfferNextGreyPanel();

    std::vector<Handle<Object>> ListOfBrokenCar;  // car1 to car4
    std::vector<int> IndexListOfBrokenCar;        // those not yet used
    Handle<InitBrokenCar> currentBrokenCar;
    std::vector<Handle<ObjectToPaint>> list, greylist;
};

}  // namespace game::RapairCar
