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
    bool& focus = follow;  // being dragged; the base does the following
};

namespace Workshop {

// The engine bay's last step. An accepted bottle flies to its filler, a skeleton that takes its place,
// pours and is lifted away.
class WaterOilManager final : public Component {
public:
    // A view of what belongs to the water, or to the oil.
    struct Liquid {
        Object& Filler() const { return *skeleton.Owner().Parent(); }

        Skeleton& skeleton;
        OilWaterController& bottle;
        Object& marker;  // shows where the bottle belongs
        Object& home;    // of the filler
        Tween& pulse;
        float rest_scale;
    };

    void Reset();
    void ShowWaterOilPanel();
    void CheckPositionOilWaterBottle(WaterOil type);

    // The bottles that are still to be poured pulse.
    void ShowHelp();
    void HideHelp();

    std::array<Liquid, 2> Liquids();

    void Describe(Schema& schema) override;

    Event<> PanelShowed;
    Event<> WaterOilGameOverEvent;  // once until the next Reset

private:
    void OnEnable() override;

    bool AreBothPoured() const { return newWater->AtPosition && newOil->AtPosition; }

    void PanelArrived();
    void checkPosition(const Liquid& liquid);
    void Pour(const Liquid& liquid);
    void waterOilOnPosition(const TrackEntry& entry);
    void FillerLeft();

    Handle<Object> waterOilPanel, visiblePositionWaterOilPanel, invisiblePositionWaterOilPanel;
    Handle<Object> HideOilWaterBottles;
    Handle<Skeleton> water, oil;
    Handle<OilWaterController> newWater, newOil;
    Handle<Object> imageWater, imageOil;
    Handle<Object> startWaterPosition, startOilPosition;

    Tween tween_1, tween_2;                             // the pulses of the water and the oil bottle
    Tween seq;                                          // the latest flight to a filler
    Handle<OilWaterController> tempOilWaterController;  // the bottle that makes it
    bool reported_ = false;
};

}  // namespace Workshop
}  // namespace game
