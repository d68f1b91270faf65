/*
 * Shows the saved money and plays a reward into it with sounds, particles, a pulsing label and a
 * climbing number. The label runs ahead of the saved amount until the count completes, when Store
 * writes the reward and ends the pulse.
 */
#include "game/core/money/counter.h"

#include "engine/animation/tween.h"
#include "framework/audio/audio_controller.h"
#include "game/core/game_settings.h"

namespace game {
namespace {

constexpr std::array kPraise{"n-22", "n-23", "n-24", "n-25", "n-26"};
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSpeed = 1;
constexpr Range kCoinsASecond{1, 1000};  // a reward counts up within a minute

}  // namespace

void Counter::Describe(Schema& schema) {
    schema.Required("quantityMoney", quantityMoney);
    schema.Required("speed", speed, kCoinsASecond);
    schema.Optional("congratulation", congratulation);
    schema.Operation("Calculation", this, &Counter::Calculation);
    schema.Operation("playAudio", this, &Counter::playAudio);
}

void Counter::OnFirstFrame() {
    quantityMoney->text = std::to_string(GameSettings::GetGameMoney());
}

void Counter::Calculation(int reward) {
    playAudio("cash");
    playAudio(Random::Pick(kPraise));
    for (const auto& particles : congratulation) particles->Play();
    Tween::Scale(quantityMoney->Owner(), kPulseScale, kPulseSpeed).SpeedBased().YoyoForever();

    const int money = GameSettings::GetGameMoney();
    // The tween runs by speed, so with the default of 15 a reward of 30 takes two seconds.
    Tween::Number(money, money + reward, speed, {this, &Counter::Show})
        .SpeedBased()
        .Linear()
        .OnComplete({this, [this, reward] { Store(reward); }});
}

void Counter::playAudio(const std::string& name) {
    Jov::AudioController::PlaySound(name);
}

void Counter::Show(float money) {
    quantityMoney->text = std::to_string(static_cast<int>(money));
}

void Counter::Store(int reward) {
    // Adds to the amount as it is now, not as it was when the count began, so a change made
    // meanwhile is kept.
    GameSettings::SetGameMoney(GameSettings::GetGameMoney() + reward);
    // The pulse repeats forever and would fight the tween back to scale 1, so it is killed first.
    Tween::KillAllOf(quantityMoney->Owner());
    Tween::Scale(quantityMoney->Owner(), 1, kPulseSpeed).SpeedBased();
}

}  // namespace game
