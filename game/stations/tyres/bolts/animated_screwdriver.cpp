/*
 * Sends a screwdriver to a bolt and leaves the timing to its animation. Working moves the tool and
 * triggers the vibration on arrival; the clip then calls ScrewdriverHelper, whose two events start
 * the whirr and end the bolt. FinishBolt reports the bolt, stops the sound and sends the tool
 * back.
 */
#include "game/stations/tyres/bolts/animated_screwdriver.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/shared/sounds.h"
#include "game/stations/tyres/bolts/power_screwdriver.h"

namespace game {
namespace {

constexpr const char* kWhirr = "Screwdriver";
constexpr Vec3 kInFrontOfTheBolt{0, 0, -1};

}  // namespace

void ScrewdriverHelper::Describe(Schema& schema) {
    schema.Operation("Working", this, &ScrewdriverHelper::Working);
    schema.Operation("StopWorking", this, &ScrewdriverHelper::StopWorking);
}

void Screwdriver::Describe(Schema& schema) {
    schema.Required("handler", handler);
    schema.Optional("speed", speed, kUnitsASecond);
    schema.Required("anim", anim);
    schema.Required("screwdriverHelper", screwdriverHelper);
    schema.Optional("screw", screw);
    schema.Operation("Switch", this, &Screwdriver::Switch);
    schema.Operation("SetWorkingState", this, &Screwdriver::SetWorkingState);
    schema.Operation("Working", this, &Screwdriver::Working);
    schema.Operation("StopWork", this, &Screwdriver::StopWork);
}

void Screwdriver::OnEnable() {
    Listen(screwdriverHelper->WorkingEvent, {this, &Screwdriver::StartWhirr});
    Listen(screwdriverHelper->StopWorkingEvent, {this, &Screwdriver::FinishBolt});
}

void Screwdriver::Switch(bool state) {
    SetToolUsable(*handler, state);
}

void Screwdriver::Working(Handle<Object> tempBolt) {
    // SpeedBased makes the third argument a speed instead of a duration: at 10, a bolt 5 units
    // away is reached in half a second.
    Tween::Move(Owner(), tempBolt->Position() + kInFrontOfTheBolt, speed)
        .SpeedBased()
        .OnComplete({this, [this] { anim->SetTrigger("Vibration"); }});
}

void Screwdriver::StartWhirr() {
    PlayLooped(kWhirr);
}

void Screwdriver::FinishBolt() {
    // Raised first, so a new move that a listener starts is still followed by StopWork turning the
    // tool back.
    ScrewedBolt();
    Jov::AudioController::StopSound(kWhirr);
    StopWork();
}

void Screwdriver::StopWork() {
    anim->SetTrigger("NormalWait");
    handler->TurnBack();
}

}  // namespace game
