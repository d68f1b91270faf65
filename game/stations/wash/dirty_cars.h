#pragma once

#include "game/core/car_base.h"
#include "game/stations/shared/touch_masks.h"

namespace game::CarWash {

// A client under a layer of dirt and, later, one of foam. Each layer is a plain picture until the
// child's turn comes and its mask takes over.
class DirtyCar : public CarBase {
public:
    MaskCarWash& Dirt() const { return *dirt; }
    MaskCarWash& Foam() const { return *foam; }
    SpriteRenderer& FoamSprite() const { return *foamSprite; }

    virtual void StartWash() = 0;  // the dirt can be scrubbed half a second later
    virtual void StartWipe() = 0;  // the foam can be scrubbed

    void Describe(Schema& schema) override;

    Event<const std::string&> CleaningMaskFinish;  // "dirt" or "foam"

protected:
    void OnEnable() override;

    void RideIn(Skeleton& skeleton);
    void StopForTheWash(Skeleton& skeleton);
    virtual void StartDirtMask();

    Handle<MaskCarWash> dirt, foam;
    Handle<SpriteRenderer> dirtSprite, foamSprite;

private:
    void CleaningEnd(const std::string& type) { CleaningMaskFinish(type); }
};

// The car wash's client. The scene places it and its driver. Its `speed` is in seconds on the way in and
// in units a second on the way out.
class Car final : public DirtyCar {
public:
    using CarBase::GetCar;
    void GetCar() override;
    void StartWash() override { StopForTheWash(*carAnimation); }
    void StartWipe() override;
    void HideDirtyMaskSprite() { dirtyMaskSprite->SetActive(false); }

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override { SetColor(); }
    void StartDirtMask() override;

    Handle<SpriteRenderer> dirty_2;  // stains that only the rinse takes off
    Handle<Object> dirtyMaskSprite, foamMaskSprite;
};

// A client drawn with two skeletons, for a scene that calls it by name; the director cannot serve it.
class CarCarWash final : public DirtyCar {
public:
    using CarBase::GetCar;
    using CarBase::MoveAway;
    void GetCar() override;
    void StartWash() override { StopForTheWash(*carAnimation2); }
    void StartWipe() override;
    void MoveAway() override;

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;

    Handle<Skeleton> carAnimation2;
    Color startFoamColor;
};

}  // namespace game::CarWash
