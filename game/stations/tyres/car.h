#pragma once

#include <optional>

#include "engine/ui/pointer_events.h"
#include "game/core/car_base.h"
#include "game/stations/tyres/damages.h"
#include "game/stations/tyres/manometer.h"

namespace game::TireService_2 {

// The client's car: it wears the visit's damages, tilts on the jack and follows the pressure gauge.
// Both pivots lie between `carTransform` and the skeleton, and in their frame the car faces left.
class Car final : public CarBase {
public:
    using BoltSet = std::vector<Handle<Object>>;

    // Values of OnCurrentDamege, and of the events that show and hide the close-up's disk.
    static constexpr int kNeedsCompressor = 1, kNeedsJack = 2;
    static constexpr int kShowDisk = 1, kHideDisk = 2;

    static Event<>& CarLifted();
    static Event<>& CarDown();

    using CarBase::GetCar;
    using CarBase::MoveAway;
    void GetCar() override;
    void MakeOrder() override;
    void MoveAway() override;

    // Both sides use the same two wheel slots; the director mirrors the body.
    void AssignDamageNextSide();
    // `side` is "front" or "back"; `type` is "broken", "zero" (no wheel) or "new".
    void AssignWheel(const std::string& side, const std::string& type);

    void SetPivot(const std::string& side);  // the axle that stays on the ground
    void StartJackControl(const std::string& state);
    void StopJackControl();
    void liftCar(bool held);
    void lowerCar(bool held);
    void SetFlatTireFrontWheel(bool front) { flatTireFrontWheel = front; }

    const BoltSet& Bolts() const { return bolts; }    // of the wheel being worked on
    const BoltSet& _Bolts() const { return _bolts; }  // where the wrench sits for each
    Object& Disk() const { return *disk; }
    const ListDamagesCreator& ListDamages() const { return listDamages.value(); }
    TypeDamage TypeDamageSide() const { return typeDamageSide; }
    TypeDamage TypeDamageSide_2() const { return typeDamageSide_2; }

    void Describe(Schema& schema) override;

    Event<int> OnCurrentDamege;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void AssignDamage();
    void ChooseAnimations(const std::string& suffix);
    void assignWheelsDamages(TypeDamage type, const std::string& slot);
    void hideBolts(int quantity, const std::string& slot);
    void ShowHubCap(const std::string& slot, bool shown);
    void WaitAs(const std::string& animation);

    bool Tilt(float direction);
    void ManometerStateHandler(int percent, StateWheel state);
    void BoomWheel();
    void StopBoomEffect();
    void ChangeScaleWheels(int kind);

    BoltSet boltsFrontWheel, boltsBackWheel, bolts, _bolts;
    Handle<Object> disk;
    Handle<Object> diskTear;  // marks the disk of a broken wheel; may be none
    Handle<PointerRayCaster> raycaster;
    Handle<Object> wheel, pumpedDisk, boomEffect;  // each may be none

    float jackSpeed = 4;  // degrees a second
    Handle<Object> pivotFrontWheel, pivotBackWheel, pivotWheel;
    float range_1 = 0, range_2 = 0;             // the pivot turns while its angle is in (range_2, range_1]
    float Movement_Up = 1, Movement_Down = -1;  // the signs of the turns that lift and lower
    bool lift = false, lower = false;

    std::optional<ListDamagesCreator> listDamages;
    std::string animationTypeRiding, animationTypeStopping, animationTypeParking;
    TypeDamage typeDamageSide = TypeDamage::Normal, typeDamageSide_2 = TypeDamage::Normal;
    bool flatTireFrontWheel = false;
};

}  // namespace game::TireService_2
