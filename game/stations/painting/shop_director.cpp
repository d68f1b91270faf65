/*
 * Runs the steps of a visit that both shops share, mostly by answering events. The door opens and
 * Init calls a car, whose order leads to StartPainting; a press on the panel then reaches the
 * derived class through ColorChoose and TakeColor. ShowMask prepares the car and brings in the
 * spray, and SetMaskInSpray joins the two. When the car has left, CarMoveAway either calls another
 * or closes the door and goes back to the hangar.
 */
#include "game/stations/painting/shop_director.h"

#include <stdexcept>

#include "framework/audio/audio_controller.h"
#include "framework/scenes/scenes.h"
#include "game/stations/painting/body_shop/broken_body.h"
#include "game/stations/painting/paints.h"
#include "game/stations/painting/tutorial_manager.h"
#include "game/stations/shared/sounds.h"

namespace game {
namespace {

using Jov::AudioController;
using Painting::gameStage;
using Painting::TutorialManager;

constexpr float kDoorSeconds = 1;

}  // namespace

void ShopDirector::Describe(Schema& schema) {
    StationDirector::Describe(schema);
    schema.Required("panel", panel);
    schema.Required("sprayController", sprayController);
    schema.Required("door", door);
    schema.Required("pointOpenDoor", pointOpenDoor);
    schema.Required("pointCloseDoor", pointCloseDoor);
    schema.Required("mechanic", mechanic);
    schema.Required("stars", stars);
    schema.Optional("m_Bin", m_Bin);
    schema.Optional("m_BinStartPosition", m_BinStartPosition);
    schema.Operation("StartPainting", this, &ShopDirector::StartPainting);
    schema.Operation("HideBin", this, &ShopDirector::HideBin);
    schema.Operation("ChekDetail", this, &ShopDirector::ChekDetail);
    schema.Operation("SetPartOfDetail", this, &ShopDirector::SetPartOfDetail);
}

void ShopDirector::OnEnable() {
    Log::Info("Enable");
    // The cast to a reference throws if the station's car is not a ShopCar, so a wrongly set up
    // scene stops here and not at a later use of c.
    c = &dynamic_cast<ShopCar&>(*car);
    Listen(c->Order, {this, &ShopDirector::MakeOrder});
    Listen(c->PaintingEndEvent, {this, &ShopDirector::PaintingFinish});
    Listen(c->CarLeft, {this, &ShopDirector::CarMoveAway});
    Listen(c->CarCreateObjToPaint, {this, &ShopDirector::SetMaskInSpray});
    Listen(panel->ButtonPressEvent, {this, &ShopDirector::ColorChoose});
}

void ShopDirector::OnDisable() {
    Log::Info("Disable");
}

void ShopDirector::OnFirstFrame() {
    Log::Info("Start");
    // Counts the cars still to come after the current one. With 0 the first CarLeft closes the
    // door; with 1 it would bring one more car and the second would close it.
    countQuest = 0;
    firstStart = true;
    SlideDoor(*pointOpenDoor, {this, &ShopDirector::Init});
}

void ShopDirector::SlideDoor(const Object& point, Action on_arrival) {
    Tween::MoveLocalY(*door, point.Position().y, kDoorSeconds).OnComplete(std::move(on_arrival));
}

void ShopDirector::Init() {
    Log::Info("NewCar");
    if (audioPlay && firstStart) {
        // Cleared so that the opening audio plays at most once a visit; a later car gets
        // newClientAudio.
        firstStart = false;
        PlayAudio(Jov::Scenes::Painting, {this, [] { Log::Info("Audio Painting"); }});
    } else {
        newClientAudio();
    }
    if (const auto previous = c->CurrentSkeletonCar()) previous->Owner().SetActive(false);
    CallCar();
}

void ShopDirector::StartPainting() {
    TutorialManager::Instance()->SetState(gameStage::choosePaint);
    choosing_ = true;
    panel->ShowPanel();
    AudioController::PlaySound("n-35");
}

void ShopDirector::ColorChoose(const std::string& color) {
    // Drops presses that come before the colours are offered or after one was accepted, such as a
    // second tap while the panel is sliding away.
    if (!choosing_) return;
    Log::Info("ColorChose");
    // A text that names no paint arrives as Grey.
    TakeColor(Paints::Named(color));
}

void ShopDirector::AcceptColor(CarColor color) {
    choosing_ = false;
    PlayStarsSound();
    panel->HidePanel();
    sprayController->SetColorPaintStream(color);
}

void ShopDirector::ShowMask() {
    Log::Info("ShowMask");
    // In the paint shop this raises CarCreateObjToPaint, so the spray gets its mask while still
    // out of view and doesn't yet slide after a finger.
    c->PrepareCarPainting();
    sprayController->ShowSpray();
    TutorialManager::Instance()->SetState(gameStage::painting);
    AudioController::PlaySound("n-38");
}

void ShopDirector::SetMaskInSpray(MaskCamera& mask) {
    Log::Info("SetMaskInSpray");
    // The finger is aimed first because SetMaskSpray ends in the painting state, which schedules
    // the hint for this mask.
    TutorialManager::Instance()->AimFinger(*sprayController, mask);
    sprayController->SetMaskSpray(mask);
}

void ShopDirector::Celebrate() {
    stars->Play();
    mechanic->SetAnimation(0, "Cheer", false);
    // Idle is queued on the same track, so it takes over when the single Cheer has ended.
    mechanic->AddAnimation(0, "Idle", true);
}

void ShopDirector::CarMoveAway() {
    Log::Info("CarMoveAway");
    if (countQuest > 0) {
        --countQuest;
        Init();
    } else {
        SlideDoor(*pointCloseDoor, {this, [] { BackHangar(); }});
    }
}

bool ShopDirector::ChekDetail(const std::string& id) {
    // Works only while the current skeleton's object carries an InitBrokenCar, as SetPartOfDetail
    // does too.
    return c->CurrentSkeletonCar()->Owner().Require<InitBrokenCar>().ChekDetails(id);
}

void ShopDirector::SetPartOfDetail(const std::string& id) {
    c->CurrentSkeletonCar()->Owner().Require<InitBrokenCar>().SetPartOfDetail(id);
}

void ShopDirector::HideBin() {
    // Both objects are optional in Describe, so this may be called only in a scene that supplies
    // them.
    Tween::Move(*m_Bin, m_BinStartPosition->Position(), kBinSeconds);
}

void ShopDirector::ControllerHandler(SpriteTouchHandler&) {
    Log::Info("ControllerHandler");
    throw std::logic_error("ControllerHandler is not implemented");
}

}  // namespace game
