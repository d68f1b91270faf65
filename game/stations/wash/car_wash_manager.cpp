/*
 * Runs the wash as a chain of callbacks, one client after another. The car's Order event opens the
 * dirt stage; the end of that stage brings the tube, whose rinse fades foam in, and the end of the
 * foam stage starts the show and sends the car off. CarLeft then leads back to Init for the next
 * client. scrubbed_ names the layer whose end is awaited and is empty between stages, which is how
 * late or repeated reports are dropped.
 */
#include "game/stations/wash/car_wash_manager.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/wash/car_wash_hints.h"

namespace game::CarWash {
namespace {

using Jov::AudioController;
using Layer = MaskCarWash::maskType;

constexpr float kNextClientAfter = 1;
constexpr float kLongestDirtStage = 30;
constexpr float kFoamAppearsAfter = 2;
constexpr float kFoamGrowSeconds = 4;
constexpr float kTubeDripSeconds = 1;
constexpr float kBetweenSpotLights = 0.5f;
constexpr float kAdmireSeconds = 1;

}  // namespace

void GameManager::Describe(Schema& schema) {
    StationDirector::Describe(schema);
    schema.Required("cars", cars);
    schema.Required("spotLights", spotLights);
    schema.Required("sponge", sponge);
    schema.Required("tube", tube);
    schema.Required("water_1", water_1);
    schema.Required("water_2", water_2);
    schema.Required("water_3", water_3);
    schema.Required("startPointTube", startPointTube);
    schema.Required("endPointTube", endPointTube);
    schema.Required("speedTube", speedTube, kUnitsASecond);
}

void GameManager::OnEnable() {
    // Subscribes to every car up front, since the client is picked at random later and may be any
    // of them.
    for (const auto& client : cars) {
        Listen(client->Order, {this, &GameManager::MakeOrder});
        Listen(client->CleaningMaskFinish, {this, &GameManager::CleaningMaskFinish});
        Listen(client->CarLeft, {this, &GameManager::CarMoveAway});
    }
}

void GameManager::OnFirstFrame() {
    firstStart = true;
    Init();
}

void GameManager::Init() {
    Tween::After(kNextClientAfter, {this, &GameManager::CallNextClient});
}

void GameManager::CallNextClient() {
    // Tested before a client is called and lowered afterwards: with countQuest at 2, two clients
    // come and the third call returns to the hangar.
    if (countQuest <= 0) return BackHangar();
    // The order of the test matters: firstStart is used up only when audioPlay is set.
    if (audioPlay && std::exchange(firstStart, false)) {
        PlayAudio(Jov::Scenes::CarWash, {this, [] {}});
    } else {
        newClientAudio();
    }
    currentCar = Random::Pick(cars);
    currentCar->GetCar();
    --countQuest;
}

void GameManager::MakeOrder() {
    // Set before the masks can report, because CleaningMaskFinish drops anything that arrives
    // while this is empty.
    scrubbed_ = Layer::dirt;
    currentCar->StartWash();
    sponge->ShowSponge();
    AudioController::PlaySound("n-40");
    TutorialManager::Instance()->SetState(gameState::mud);
    // Reports under the dirt layer's own name, so running out of time takes the same path as
    // scrubbing it all off.
    tween = Tween::After(kLongestDirtStage, {this, [this] { CleaningMaskFinish(NameOf(Layer::dirt)); }});
}

// The dirt can be reported twice: by the time limit, and by a mask that was already fading.
void GameManager::CleaningMaskFinish(const std::string& state) {
    // Suppose the limit ends the dirt stage and the fading mask then reports "dirt" as well.
    // During the rinse scrubbed_ is empty, and in the foam stage it holds foam, so the second
    // report is dropped either way and the tube comes once.
    if (!scrubbed_ || state != NameOf(*scrubbed_)) return;
    if (std::exchange(scrubbed_, std::nullopt) == Layer::dirt) {
        BringTube();
    } else {
        StartRoutine(ShowOff());
    }
}

void GameManager::BringTube() {
    // Stops the time limit when the child was quicker. It knows nothing of clients, so left
    // running it could cut short the dirt stage of the next one.
    if (tween.IsPlaying()) {
        Log::Info("Tween kill");
        tween.Kill();
    }
    TutorialManager::Instance()->TurnOff();
    sponge->HideSponge();
    MoveTube(*endPointTube).OnComplete({this, &GameManager::Rinse});
}

// The jets run for 6 seconds: 2 before the foam shows and 4 while it fades in.
void GameManager::Rinse() {
    AudioController::PlaySound("carWash_2");
    for (const auto& jet : {water_1, water_2, water_3}) jet->Play();
    Tween::Fade(currentCar->FoamSprite(), 1, kFoamGrowSeconds)
        .Delay(kFoamAppearsAfter)
        .OnComplete({this, &GameManager::TakeTubeAway});
}

void GameManager::TakeTubeAway() {
    for (const auto& jet : {water_1, water_2, water_3}) jet->Stop();
    // Waits until the foam is fully opaque, so the dirt vanishes underneath it unseen.
    currentCar->HideDirtyMaskSprite();
    MoveTube(*startPointTube).Delay(kTubeDripSeconds).OnComplete({this, &GameManager::StartFoamStage});
}

void GameManager::StartFoamStage() {
    // Must come before StartWipe, so that the foam mask's report finds its layer awaited. This
    // stage has no time limit.
    scrubbed_ = Layer::foam;
    TutorialManager::Instance()->SetState(gameState::foam);
    currentCar->StartWipe();
    sponge->ShowSponge();
    AudioController::PlaySound("n-41");
}

// Lights come on one by one, so their number sets the length: four lights take 2 seconds, and with
// the second of admiring the car leaves after 3.
Routine GameManager::ShowOff() {
    TutorialManager::Instance()->SetState(gameState::carMoveAway);
    sponge->HideSponge();
    for (const auto& light : spotLights) {
        light->SetActive(true);
        co_await Wait::Seconds(kBetweenSpotLights);
    }
    co_await Wait::Seconds(kAdmireSeconds);
    currentCar->MoveAway();
    for (const auto& light : spotLights) light->SetActive(false);
}

Tween GameManager::MoveTube(const Object& point) const {
    // SpeedBased makes the last argument a speed instead of a duration: at 10 units a second, a
    // distance of 20 takes 2 seconds.
    return Tween::MoveLocalX(*tube, point.Position().x, speedTube).SpeedBased();
}

void GameManager::ControllerHandler(SpriteTouchHandler&) {
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace game::CarWash
