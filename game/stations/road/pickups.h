#pragma once

#include "engine/physics/collider.h"
#include "game/game.h"

namespace game {

class BonusClock final : public Component, public TriggerListener {
public:
    static Event<>& onTakeClock();
    static void AddBonusTime();

    void OnTriggerEnter(Collider& other) override;
    void Describe(Schema& schema) override;

private:
    Handle<Collider> carCollider, destroyCollider;
};

class Coins final : public Component, public TriggerListener {
public:
    static Event<>& onTakeCoins();
    static void AddCoins();
    // Adds the run's coins to the stored total.
    static void SaveCoins();

    void OnTriggerEnter(Collider& other) override;
    void Describe(Schema& schema) override;

    inline static int currentCoins = 0;  // of this run

private:
    Handle<Collider> carColl, destroyColl;
};

// One to a scene, since coins come and go: starts the run's count at 0 and saves it at the end.
class CoinSaver final : public Component {
private:
    void OnCreate() override { Coins::currentCoins = 0; }
    void OnEnable() override;
    void Save() { Coins::SaveCoins(); }
};

namespace DataStoreCoins {

inline constexpr const char* COINS = "COINS";

void SaveCoins(int coins);

}  // namespace DataStoreCoins

}  // namespace game
