/*
 * Takes one car through the paint shop. GetCar draws a model, an arrival paint and a driver and
 * sends the car in, and Park then draws the wish and shows it in the cloud. PrepareCarPainting
 * swaps the skeleton for a sprayable body in the chosen colour, and OnObjectPainted brings the
 * skeleton back in its new paint.
 */
#include "game/stations/painting/paint_shop/car_painting.h"

#include "game/stations/painting/paint_shop/animation_manager.h"
#include "game/stations/painting/paint_shop/game_manager.h"
#include "game/stations/painting/paints.h"

namespace game::Painting {
namespace {

constexpr std::array kModels{CarType::sedan, CarType::miniCar, CarType::pickup};
constexpr std::array kDrivers{"CatDaughter",   "DogSon",      "RaccoonSon",    "PandaSon",
                              "PandaDaughter", "RhinoSon",    "RhinoDaughter", "PumaDaughter",
                              "LeoSon",        "PigDaughter", "PigSon"};

}  // namespace

void CarPainting::GetCar() {
    Log::Info("Car");
    ChooseModel(Random::Pick(kModels));
    carBeforPaintingColor = Paints::Any();

    // The old skeleton has to be hidden before the handle moves on to the next one, since nothing
    // here refers to it afterwards.
    if (currentSkeletonCar) currentSkeletonCar->Owner().SetActive(false);
    currentSkeletonCar = &currentCarType->CarSkeletonAnimation();
    currentSkeletonDriver = &currentCarType->Driver();
    Wear(carBeforPaintingColor);
    currentSkeletonDriver->SetSkin(Random::Pick(kDrivers));

    AnimationManager::Instance()->Riding(*currentSkeletonCar);
    DriveIn();
}

void CarPainting::Wear(CarColor paint) {
    if (Paints::IsPaint(paint)) currentSkeletonCar->SetSkin(NameOf(paint) + "Car");
}

void CarPainting::Park() {
    MakeOrder();
    AnimationManager::Instance()->StopCar(*currentSkeletonCar);
    // Draws again until the wish differs from the paint on the car. A car that came in red can
    // wish for the other four paints but not for red.
    do {
        paintingColor = Paints::Any();
    } while (paintingColor == carBeforPaintingColor);
    cloud->ShowCloud(colorsInfo->GetSprite(paintingColor));
}

void CarPainting::PrepareCarPainting() {
    paintingColor = GameManager::Instance()->SelectedColor();
    if (currentObjectToPaint) {
        // Takes back the subscription made in MakeObjectToPaint, so that a body already put away
        // can't report its end as that of the new one.
        currentObjectToPaint->Mask().CleaningEnd -= {this, &CarPainting::paintingEnd};
        currentObjectToPaint->Owner().SetActive(false);
    }
    ObjectToPaint& body = MakeObjectToPaint(currentCarType->PointToBorn().Position());
    body.Mask().SetTexture(type, 0);
    body.Contour().sprite = currentCarType->Contour();
    body.CarColor().sprite = Paints::PictureOf(*currentCarType, carBeforPaintingColor);
    body.PaintingColor().sprite = Paints::PictureOf(*currentCarType, paintingColor);

    currentObjectToPaint = &body;
    // ShopDirector answers this event by handing the mask to the spray. The handle is set first,
    // so that CurrentObjectToPaint already gives the new body to a listener.
    CarCreateObjToPaint(body.Mask());
    ShowStandIn();
}

void CarPainting::OnObjectPainted() {
    Wear(paintingColor);
    ShowPaintedCar();
}

void CarPainting::BackOut() {
    AnimationManager::Instance()->RidingBack();
}

}  // namespace game::Painting
