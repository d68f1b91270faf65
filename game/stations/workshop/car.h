#pragma once

#include "engine/animation/animator.h"
#include "engine/render/particle_emitter.h"
#include "game/core/car_base.h"
#include "game/stations/workshop/body_parts.h"

namespace game {
namespace Workshop {

// What the two cars below share: a body of five panels, and an engine that can smoke.
class RepairableCar : public CarBase {
public:
    // The codes of SetBrokenDetails. They are not those of DetailType.
    enum Fault { kBottom, kTrunk, kMotor, kRoof, kDoor };

    using CarBase::GetCar;
    using CarBase::MoveAway;

    const std::string& CarrId() const { return carrId; }
    const SpriteRef& BrokenHoodColorSprite() const { return brokenHoodColorSprite; }
    Handle<Animator> HoodAnimator() const { return hoodAnimator; }
    int QuantityBrokenDetails() const { return quantityBrokenDetails; }
    bool BrokenMotor() const { return brokenMotor; }
    const std::vector<Handle<DetailsController>>& BodyParts() const { return brokenDetails; }

    Color Paint() const;  // for loose panels, which are drawn white

    // Shows the car whole, then breaks what is listed. Unknown codes are skipped.
    virtual void SetBrokenDetails(const std::vector<int>& codes);
    void HideSmoke() { smoke->Stop(); }

    void HideBrokenDetail(DetailType type);
    void ShowBrokenDetail(DetailType type);
    void ShowNewDetail(DetailType type);
    void HideAllBrokenDetails();

    void MakeOrder() override;
    void MoveAway() override;

    void Describe(Schema& schema) override;

protected:
    void OnEnable() override;

    virtual Skeleton& Body() const { return *carAnimation; }
    void ShowSlot(const char* slot, bool shown);
    void ShowDamage(DetailType type, bool damaged);

private:
    void Break(Fault fault);

    std::string carrId;
    Handle<ParticleEmitter> smoke;
    SpriteRef brokenHoodColorSprite;                       // the car's front, as the engine bay shows it
    Handle<Animator> hoodAnimator;                         // its hood there
    std::vector<Handle<DetailsController>> brokenDetails;  // every panel, broken or not
    int quantityBrokenDetails = 0;
    bool brokenMotor = false;
};

// The client's car. Its `speed` is seconds on the way in, and units a second on the way out.
class Car final : public RepairableCar {
public:
    using RepairableCar::GetCar;
    void GetCar() override { GetCar("Riding", "Stopping", false); }

private:
    void OnEnable() override;
};

}  // namespace Workshop

// An older car, with a skeleton of its own and no side window. A broken motor dents its hood.
class CarWorkshop final : public Workshop::RepairableCar {
public:
    using RepairableCar::GetCar;
    using RepairableCar::MoveAway;

    void GetCar() override;
    void MoveAway() override;
    void SetBrokenDetails(const std::vector<int>& codes) override;

    void Describe(Schema& schema) override;

private:
    Skeleton& Body() const override { return *skeleton; }

    Handle<Skeleton> skeleton;
};

}  // namespace game
