/*
 * Gives every station director the same client cycle, pay and ending. While enabled, a director
 * answers its car's events: an order runs MakeOrder, and a departure runs Init for the next
 * client. Money and visit counts are kept by GameSettings, not in the director, so they do not end
 * with its scene.
 */
#include "game/core/station_bases.h"

#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"

namespace game {
namespace {

using Jov::Scenes;

constexpr float kPauseAfterIntro = 0.5f;
constexpr std::array kNewClientLines{"n-17", "n-18", "n-19"};
const std::map<Scenes, std::array<const char*, 2>> kIntroLines{
    {Scenes::Refill, {"n-6", "n-7"}},     {Scenes::TireService, {"n-8", "n-9"}},
    {Scenes::Tuning, {"n-1", "n-2"}},     {Scenes::CarWash, {"n-10", "n-11"}},
    {Scenes::Workshop, {"n-12", "n-13"}}, {Scenes::Painting, {"n-14", "n-15"}},
};

}  // namespace

void StationDirector::Describe(Schema& schema) {
    schema.Optional("car", car);
    schema.Optional("controllers", controllers);
    schema.Optional("reward", reward, kCount);
    schema.Optional("countQuest", countQuest, kCount);
    schema.Optional("audioPlay", audioPlay);
}

void StationDirector::OnEnable() {
    // A director without a car joins neither event, so something else has to drive its cycle.
    if (!car) return;
    Listen(car->Order, {this, &StationDirector::MakeOrder});
    Listen(car->CarLeft, {this, &StationDirector::Init});
}

void StationDirector::PlayAudio(Scenes name, NextStep nextStep) {
    const auto lines = kIntroLines.find(name);
    if (lines == kIntroLines.end()) return;
    const float length = Jov::AudioController::PlaySound(Random::Pick(lines->second));
    // The wait starts from the length PlaySound returns: a line of 3 seconds puts the next step at
    // 3.5.
    Tween::After(length + kPauseAfterIntro, std::move(nextStep)).Unscaled();
}

void StationDirector::newClientAudio() {
    Jov::AudioController::PlaySound(Random::Pick(kNewClientLines));
}

void StationDirector::GetReward() {
    // Adds to the stored total: 100 with a reward of 20 is written back as 120.
    GameSettings::SetGameMoney(GameSettings::GetGameMoney() + reward);
}

void StationDirector::TaskIsComplete() {
    GameSettings::TaskIsComplete();
}

void StationDirector::FinishVisit(Scenes next) {
    TaskIsComplete();
    Jov::SceneLoader::SwitchToScene(next);
}

}  // namespace game
