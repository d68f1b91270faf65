/*
 * Handles the clocks and coins that the player's car collects. A pickup compares the collider it
 * meets with two known ones: the car's collects it, and either one switches it off. Coins are
 * counted in a static for the run and join the stored total when CoinSaver hears onGameOver.
 */
#include "game/stations/road/pickups.h"

#include "engine/platform/preferences.h"
#include "framework/audio/audio_controller.h"
#include "game/stations/road/button_controller.h"
#include "game/stations/road/timer.h"

namespace game {
namespace {

constexpr float kBonusSeconds = 5;

}  // namespace

Event<>& BonusClock::onTakeClock() {
    static Event<> event;
    return event;
}

void BonusClock::Describe(Schema& schema) {
    schema.Required("carCollider", carCollider);
    schema.Required("destroyCollider", destroyCollider);
}

void BonusClock::OnTriggerEnter(Collider& other) {
    if (carCollider == &other) {
        Jov::AudioController::PlaySound("Bonusnije vremia");
        AddBonusTime();
    }
    // Other colliders leave the clock in place, so it can lie across a track or meet another car.
    if (carCollider == &other || destroyCollider == &other) Owner().SetActive(false);
}

void BonusClock::AddBonusTime() {
    // The event starts the flash and the scene's effects; the five seconds are then added to the
    // timer that ButtonController watches.
    onTakeClock()();
    Timer::instance->Extend(kBonusSeconds);
}

Event<>& Coins::onTakeCoins() {
    static Event<> event;
    return event;
}

void Coins::Describe(Schema& schema) {
    schema.Required("carColl", carColl);
    schema.Required("destroyColl", destroyColl);
}

void Coins::OnTriggerEnter(Collider& other) {
    if (carColl == &other) {
        Jov::AudioController::PlaySound("coin_sound");
        AddCoins();
    }
    if (carColl == &other || destroyColl == &other) Owner().SetActive(false);
}

void Coins::AddCoins() {
    // Counted before the event, so a listener that reads currentCoins finds this coin included.
    ++currentCoins;
    onTakeCoins()();
}

// With 120 stored and 15 collected it writes 135. The run's count is not cleared, so a second call
// would add the 15 again; CoinSaver resets it when it is created.
void Coins::SaveCoins() {
    const int coinsInGame = Preferences::GetCount(DataStoreCoins::COINS) + currentCoins;
    DataStoreCoins::SaveCoins(coinsInGame);
}

void CoinSaver::OnEnable() {
    Listen(ButtonController::onGameOver(), {this, &CoinSaver::Save});
}

void DataStoreCoins::SaveCoins(int coins) {
    Preferences::SetInt(COINS, coins);
}

}  // namespace game
