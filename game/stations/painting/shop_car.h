#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "game/core/car_base.h"
#include "game/stations/painting/cloud.h"
#include "game/stations/shared/mask_camera.h"

namespace game {

// A driver faces the way of the car unless `flipped`.
Tween WalkDriver(Skeleton& driver, bool flipped, float local_x, float seconds);

// What the cars of the paint shop and the body shop share. The object holds a skeleton for each model
// and shows one; while it is sprayed, paintable objects and the model's stand-in take its place.
// `speed` is the length of a drive in seconds.
class ShopCar : public CarBase {
public:
    using CarBase::MoveAway;

    virtual void PrepareCarPainting() = 0;
    void MoveAway() override;
    void HideCloud();

    game::CarType CarType() const { return type; }
    // The wish, and in the paint shop later the child's choice.
    CarColor PaintingColor() const { return paintingColor; }
    CarColor ArrivalColor() const { return carBeforPaintingColor; }
    Handle<Skeleton> CurrentSkeletonCar() const { return currentSkeletonCar; }
    Handle<Skeleton> CurrentSkeletonDriver() const { return currentSkeletonDriver; }
    Handle<ObjectToPaint> CurrentObjectToPaint() const { return currentObjectToPaint; }

    void Describe(Schema& schema) override;

    Event<MaskCamera&> CarCreateObjToPaint;  // that mask is the one to spray now
    Event<> PaintingEndEvent;

protected:
    void OnFirstFrame() override {}

    virtual void Park() = 0;
    virtual void BackOut() = 0;
    virtual void OnObjectPainted() = 0;

    void ChooseModel(game::CarType model);
    void DriveIn();
    ObjectToPaint& MakeObjectToPaint(Vec3 position);
    void ShowStandIn();
    void ShowPaintedCar();

    Handle<Painting::Cloud> cloud;
    Handle<ColorsInfo> colorsInfo;
    Handle<ObjectToPaint> currentObjectToPaint;
    game::CarType type = game::CarType::sedan;
    CarColor carBeforPaintingColor = CarColor::Grey;
    CarColor paintingColor = CarColor::Grey;
    Handle<CarInfo> currentCarType;
    Handle<Skeleton> currentSkeletonCar, currentSkeletonDriver;
    int m_CountDetails = 0;  // objects painted

    void paintingEnd();

private:
    void DriveOut();
    void ReturnToStart();

    std::vector<Handle<CarInfo>> differentCarType;
    Template prefObjectToPaint;
};

}  // namespace game
