/*
 * Shows one truck picked at random and handles the mud on a truck. The mud's layers are switched
 * on in the first frame and fade out when OnAllBubbleActive is raised, which also stores the
 * preference for a truck without dirt.
 */
#include "game/stations/wash/truck.h"

#include "engine/platform/preferences.h"
#include "framework/audio/audio_controller.h"
#include "game/stations/wash/wash_controller.h"

namespace game {
namespace {

constexpr float kMeltSeconds = 1;
constexpr int kNoDirt = -1;

}  // namespace

void TruckWash::OnCreate() {
    // The list must not be empty, as the pick is used at once.
    currentCar = Random::Pick(cars);
    currentCar->SetActive(true);
}

void TruckWash::OnFirstFrame() {
    Preferences::SetString("car", currentCar->Name());
}

void DirtWash::Describe(Schema& schema) {
    schema.Required("StagesDirt", StagesDirt);
    schema.Required("truckType", truckType);
    schema.Operation("SaveDirt", this, &DirtWash::SaveDirt);
}

void DirtWash::OnEnable() {
    Listen(WashController::OnAllBubbleActive(), {this, &DirtWash::DeActiveDirt});
    Listen(Flow::OnWashComplite(), {this, &DirtWash::GoOut});
}

void DirtWash::OnFirstFrame() {
    // SaveDirt writes under this key, so it has to come after the first frame.
    _truckName = NameOf(truckType) + "Dirt";
    // _stage is an index and is included: 2 shows layers 0, 1 and 2. With fewer layers, at()
    // throws.
    for (int layer = 0; layer <= _stage; ++layer) StagesDirt.at(layer)->SetActive(true);
}

void DirtWash::DeActiveDirt() {
    for (const auto& layer : StagesDirt) {
        for (const Object* mud : {layer.Get(), &layer->Child(0), &layer->Child(1)}) {
            Tween::Fade(mud->Require<SpriteRenderer>(), 0, kMeltSeconds);
        }
    }
    SaveDirt();
}

void DirtWash::SaveDirt() {
    Preferences::SetInt(_truckName, kNoDirt);
}

void DirtWash::GoOut() {
    Jov::AudioController::PlaySound("FinishWash");
}

}  // namespace game
