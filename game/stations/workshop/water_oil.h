#pragma once

#include "engine/animation/skeleton.h"
#include "game/core/sprite_touch_handler.h"

namespace game {

NAMED_ENUM(WaterOil, water, oil);

// A bottle on the water-and-oil panel.
class OilWaterController final : public SpriteTouchHandler {
public:
    void TurnBack() override;
    void BackToPanel();
    void DragStart() { StartFollowing(); }
    void DragStop() { StopFollowing(); }

    void Describe(Schema& schema) override;

    WaterOil type = WaterOil::water;
    bool AtPosition = false;        // poured
    Event<WaterOil> PositionCheck;  // on release

private:
    void OnCreate() override;
    void TouchStart(const Gesture& gesture) override;
    void TouchUp(const Gesture& gesture) override;

    Vec3 startLockalPosition{0};
    Vec2 rest_scale_{1};
    Tween tweener;
};

namespace Workshop {

// The engine bay's last step. An accepted bottle flies to its filler, a skeleton that takes its place,
// pours and is lifted away.
class WaterOilManager final : public Component {
public:
    void Reset();
    void ShowWaterOilPanel();
    void CheckPositionOilWaterBottle(WaterOil type);

    // The bottles that are still to be poured pulse.
    void ShowHelp();
    void HideHelp();

    const Object& FillerOf(WaterOil type) const { return (type == WaterOil::oil ? oil_ : water_).Filler(); }

    void Describe(Schema& schema) override;

    Event<> PanelShowed;
    Event<> WaterOilGameOverEvent;  // once until the next Reset

private:
    struct Liquid {
        Object& Filler() const { return *skeleton->Owner().Parent(); }

        float rest_scale;
        Handle<Skeleton> skeleton;
        Handle<OilWaterController> bottle;
        Handle<Object> marker;  // shows where the bottle belongs
        Handle<Object> home;    // of the filler
        Tween pulse;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::array<Liquid*, 2> Liquids() { return {&water_, &oil_}; }
    bool AreBothPoured() const { return water_.bottle->AtPosition && oil_.bottle->AtPosition; }

    void PanelArrived();
    void checkPosition(Liquid& liquid);
    void Pour(Liquid& liquid);
    void waterOilOnPosition(const TrackEntry& entry);
    void FillerLeft();

    Handle<Object> waterOilPanel, visiblePositionWaterOilPanel, invisiblePositionWaterOilPanel;
    Handle<Object> HideOilWaterBottles;
    Liquid water_{.rest_scale = 0.45f};
    Liquid oil_{.rest_scale = 0.5f};
    bool reported_ = false;
};

}  // namespace Workshop
}  // namespace game
