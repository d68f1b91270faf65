#pragma once

#include <deque>

#include "engine/ui/pointer_events.h"
#include "game/core/sprite_effects.h"
#include "game/stations/tyres/bolts/drag_bolt.h"
#include "game/stations/tyres/bolts/power_screwdriver.h"
#include "game/stations/tyres/help_images.h"

namespace game {

// Runs the bolt work of the close-up: out one by one, dragged back on, tightened one by one.
// A bolt on the wheel and its twin on the panel share a name.
class ScrewManager final : public Component {
public:
    NESTED_ENUM(GameState, screw, unscrew, bolts);

    static Event<>& onAllBoltsInWheel();
    static Event<>& onAllBoltsInPanel();    // the bolts of a broken wheel are out
    static Event<int>& onAllBolsInPanel();  // not the same: any mode has ended, so the disk goes
    static Event<int>& onBoltsRedy();       // DragBolt::kMayDrag or kMayNotDrag

    // `tool` is "screwdriver" or "bolt_rightSide"; `mode` names a GameState.
    void StartWork(std::vector<Handle<Object>> wheel_bolts, const std::string& tool, const std::string& mode);

    void Describe(Schema& schema) override;

    std::function<Handle<Object>(const std::string&)> ShowTask;  // set by the director while it is enabled
    Event<const std::string&, Object&> ScrewedBolt;              // "screw" or "unscrew"
    Event<const std::string&> WorkFiniched;

private:
    void OnEnable() override;

    void SetWorkingState(const std::string& mode);
    void ShowHelpImage(const std::string& help);
    void ArmOnNextBolt();
    void ControllerHandler(SpriteTouchHandler& panel_bolt);
    void PutDraggedOnWheel(DragBolt& bolt) { PutOnWheel(bolt.Owner()); }
    void PutOnWheel(Object& loose_bolt);
    void ScrewedBoltHandler();
    void EndMode();
    std::string Direction() const { return gameState == GameState::screw ? "screw" : "unscrew"; }
    void StopBlinking();

    Handle<Screwdriver_2> screwdriver2;
    std::vector<Handle<SpriteTouchHandler>> controllers;  // the panel's bolts
    std::vector<Handle<DragBolt>> Dragbolts;
    Handle<HelpImageManager> helpImageManager;
    std::vector<Handle<Collider>> wheelsColl;  // the targets of Dragbolts
    Handle<Object> wranch;
    Handle<PointerRayCaster> raycaster;
    Handle<Blinking> blinkingComponent;  // may be none

    std::vector<Handle<Object>> bolts;
    std::deque<Handle<Object>> q;  // still to do
    Handle<Object> tempBolt;
    std::string task;
    GameState gameState = GameState::screw;
    bool boltsState = false;  // after dragging, only as many are tightened as were missing
    int countBoltsLeft = 0;   // despite its name, the bolts that are tight
    Handle<Object> currentHelpImageTransform;
};

}  // namespace game
