/*
 * Turns the events of the run into what the player sees. CanvasUI answers pickups during the run
 * with its coin count and a green flash. WinUiPanel works in two steps: the statistics are filled
 * in at onGameOver, and the fade and button animation start at onShowedPanel. AnimController and
 * RoadEffects pass events on to a skeleton and to calls set up in the scene.
 */
#include "game/stations/road/displays.h"

#include "game/stations/road/button_controller.h"
#include "game/stations/road/other_car.h"
#include "game/stations/road/pickups.h"
#include "game/stations/road/timer.h"

namespace game {
namespace {

constexpr Color kBonusTint{0, 1, 0, 0.5f};
constexpr float kBonusEffectSeconds = 0.5f;

}  // namespace

void CanvasUI::Describe(Schema& schema) {
    schema.Required("bonusTime", bonusTime);
    schema.Required("panelBurn", panelBurn);
    schema.Required("textCoins", textCoins);
}

void CanvasUI::OnEnable() {
    Listen(BonusClock::onTakeClock(), {this, &CanvasUI::ShowEffectBonus});
    Listen(Coins::onTakeCoins(), {this, &CanvasUI::UpdateCoins});
}

// Counts the events itself, starting from 0 on the first frame, and doesn't read
// Coins::currentCoins.
void CanvasUI::UpdateCoins() {
    textCoins->text = std::to_string(++coinsUI);
}

void CanvasUI::ShowEffectBonus() {
    panelBurn->color = kBonusTint;
    // Grows the object to full size in half a second; the completion call then clears the flash.
    Tween::Scale(*bonusTime, 1, kBonusEffectSeconds).OnComplete({this, &CanvasUI::EndEffectBonus});
}

void CanvasUI::EndEffectBonus() {
    panelBurn->color = kBonusTint.WithAlpha(0);
    // Back to zero, so that the next clock's effect has something to grow from.
    bonusTime->SetLocalScale(0);
}

void WinUiPanel::Describe(Schema& schema) {
    schema.Required("timeText", timeText);
    schema.Required("coinsText", coinsText);
    schema.Required("winEffect", winEffect);
    schema.Required("fade", fade);
    schema.Required("btnAnim", btnAnim);
}

void WinUiPanel::OnEnable() {
    Listen(ButtonController::onGameOver(), {this, &WinUiPanel::ShowStats});
    Listen(ButtonController::onShowedPanel(), {this, &WinUiPanel::StartAnimBTN});
}

void WinUiPanel::ShowStats() {
    winEffect->SetActive(true);
    // Rounding comes before the split into minutes and seconds, so 59.6 becomes 60 and shows as
    // 1:00, not 0:60. 125 shows as 2:05.
    const long ts = std::lround(Timer::instance->TimeInGame());  // seconds
    // Saving the coins doesn't clear this count, so it makes no difference whether CoinSaver hears
    // of the end before or after this panel.
    coinsText->text = std::to_string(Coins::currentCoins);
    timeText->text = fmt::format("{}:{:02}", ts / 60, ts % 60);
}

void WinUiPanel::StartAnimBTN() {
    fade->SetActive(true);
    btnAnim->SetEnabled(true);
}

void AnimController::OnEnable() {
    Listen(ButtonController::onGameOver(), {this, &AnimController::SwitchAnim});
}

void RoadEffects::Describe(Schema& schema) {
    schema.Optional("on_coin", on_coin_);
    schema.Optional("on_clock", on_clock_);
    schema.Optional("on_hit", on_hit_);
}

// The lambdas go through this component's own events, so a coin, a clock or a hit runs the calls
// attached to the matching one.
void RoadEffects::OnCreate() {
    Coins::onTakeCoins() += {this, [this] { on_coin_(); }};
    BonusClock::onTakeClock() += {this, [this] { on_clock_(); }};
    OtherCar::onHitCar() += {this, [this] { on_hit_(); }};
}

}  // namespace game
