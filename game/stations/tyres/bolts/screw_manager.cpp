/*
 * Takes the bolts of one wheel through a job of unscrewing, dragging on or tightening. StartWork
 * queues the bolts that sit on the wheel; for screw and unscrew it arms the screwdriver on them
 * one at a time, and ScrewedBoltHandler, fed by both the screwdriver and the wrench, moves on to
 * the next until the queue is empty and EndMode closes the job. In bolts mode it waits until
 * PutOnWheel finds the set complete, then restarts itself as a screw job.
 */
#include "game/stations/tyres/bolts/screw_manager.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/tyres/bolts/wrench.h"
#include "game/stations/tyres/car.h"

namespace game {
namespace {

using Jov::AudioController;

constexpr int kBoltsOnAWheel = 4;
constexpr float kReachOfOutline = 2;
constexpr float kReachOfStart = 0.4f;  // a tap

bool IsOnWheel(const Handle<Object>& bolt) {
    return bolt->IsActiveSelf();
}

}  // namespace

// Created on the first call and shared by the whole program, like the events below, so a listener
// needs no ScrewManager to subscribe.
Event<>& ScrewManager::onAllBoltsInWheel() {
    static Event<> event;
    return event;
}

Event<>& ScrewManager::onAllBoltsInPanel() {
    static Event<> event;
    return event;
}

Event<int>& ScrewManager::onAllBolsInPanel() {
    static Event<int> event;
    return event;
}

Event<int>& ScrewManager::onBoltsRedy() {
    static Event<int> event;
    return event;
}

void ScrewManager::Describe(Schema& schema) {
    schema.Required("screwdriver2", screwdriver2);
    schema.Optional("controllers", controllers);
    schema.Optional("Dragbolts", Dragbolts);
    schema.Required("helpImageManager", helpImageManager);
    schema.Optional("wheelsColl", wheelsColl);
    schema.Required("wranch", wranch);
    schema.Required("raycaster", raycaster);
    schema.Optional("blinkingComponent", blinkingComponent);
}

void ScrewManager::OnEnable() {
    Listen(Whrence::onBoltFinish(), {this, &ScrewManager::ScrewedBoltHandler});
    Listen(screwdriver2->ScrewedBolt, {this, &ScrewManager::ScrewedBoltHandler});
    for (const auto& bolt : controllers) Listen(bolt->ObjTouchUp, {this, &ScrewManager::ControllerHandler});
    for (const auto& bolt : Dragbolts) Listen(bolt->onDragBolt, {this, &ScrewManager::PutDraggedOnWheel});
}

void ScrewManager::StartWork(std::vector<Handle<Object>> wheel_bolts, const std::string& tool,
                             const std::string& mode) {
    StopBlinking();
    SetWorkingState(mode);
    task = tool;
    bolts = std::move(wheel_bolts);
    q.clear();
    std::ranges::copy_if(bolts, std::back_inserter(q), IsOnWheel);
    ShowHelpImage(tool);

    if (gameState == GameState::bolts) {
        // Bolts already in place count as tight: with one missing this is 3, so in the screw job
        // that follows the first bolt done makes 4 and ends the work.
        countBoltsLeft = static_cast<int>(q.size());
        boltsState = true;
    } else {
        ArmOnNextBolt();
        AudioController::PlaySound(gameState == GameState::screw ? "n-68" : "n-66");
    }
}

void ScrewManager::SetWorkingState(const std::string& mode) {
    gameState = ParseEnum<GameState>(mode).value();
    onBoltsRedy()(gameState == GameState::bolts ? DragBolt::kMayDrag : DragBolt::kMayNotDrag);
}

void ScrewManager::ShowHelpImage(const std::string& help) {
    if (help == "screwdriver") return StopBlinking();
    if (ShowTask && help.find("bolt") != std::string::npos)
        currentHelpImageTransform = ShowTask("bolt_rightSide");
}

void ScrewManager::ArmOnNextBolt() {
    // Throws on an empty queue, so a screw or unscrew job needs at least one active bolt.
    tempBolt = q.at(0);
    q.pop_front();
    screwdriver2->StartWorking(*tempBolt);
}

void ScrewManager::ControllerHandler(SpriteTouchHandler& panel_bolt) {
    const Vec2 at = panel_bolt.Owner().Position();
    // A bolt let go 0.3 from its start counts as a tap and goes on the wheel; one dropped 1 away
    // from it and 3 from the outline does not.
    if (Distance(at, currentHelpImageTransform->Position()) <= kReachOfOutline ||
        Distance(at, panel_bolt.startPosition) <= kReachOfStart) {
        PutOnWheel(panel_bolt.Owner());
    }
}

void ScrewManager::PutOnWheel(Object& loose_bolt) {
    loose_bolt.SetActive(false);
    for (const auto& bolt : bolts) {
        if (bolt->Name() != loose_bolt.Name()) continue;
        AudioController::PlaySound("knopka");
        bolt->SetActive(true);
    }
    if (!std::ranges::all_of(bolts, IsOnWheel)) return;
    helpImageManager->HideAllImages();
    onAllBoltsInWheel()();
    // The list is passed by value, so StartWork can move it back into bolts without reading what
    // it overwrites.
    if (gameState == GameState::bolts) StartWork(bolts, "screwdriver", "screw");
}

void ScrewManager::ScrewedBoltHandler() {
    // The wrench may have finished the bolt that the screwdriver is still drilling.
    screwdriver2->CancelDrilling();
    ScrewedBolt(Direction(), *tempBolt);
    if (boltsState && ++countBoltsLeft == kBoltsOnAWheel) {
        q.clear();
        countBoltsLeft = 0;
        boltsState = false;
    }
    if (q.empty()) return EndMode();
    ShowHelpImage("screwdriver");
    ArmOnNextBolt();
}

void ScrewManager::EndMode() {
    screwdriver2->Disarm();
    onAllBolsInPanel()(TireService_2::Car::kHideDisk);
    wranch->SetActive(false);
    raycaster->SetEnabled(false);
    for (const auto& target : wheelsColl) target->SetEnabled(true);
    if (gameState != GameState::screw) onAllBoltsInPanel()();
    StopBlinking();
    helpImageManager->HideAllImages();
    // Comes last, so a job that a listener starts from here is not undone by the clean-up above.
    WorkFiniched(Direction());
}

void ScrewManager::StopBlinking() {
    if (blinkingComponent) blinkingComponent->TurnOff();
}

}  // namespace game
