#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "game/game.h"

namespace game {

// What a passer-by does at first.
NAMED_ENUM(Behaviour, stand, handWaveShort, run);

// A passer-by. An animator on the same object carries it along and calls StopMoveCherecter on the way.
class Character final : public Component {
public:
    static Event<Character&>& stopMove();
    static Event<Character&>& stopAnimHandWaveShort();

    void StopMoveCherecter();
    void MoveCherecter();
    void HandWaveShort();

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;
    void OnEndAnim(const TrackEntry& entry);

    Handle<Skeleton> character;
    Handle<Animator> animator;  // may be none
    Behaviour behaviour = Behaviour::stand;
};

// A background car. Its animator calls CarMoveAwayReport when it has driven off.
class CarMoveAway final : public Component {
public:
    static Event<>& carMoveAway();

    void CarMoveAwayReport();
    void GetNewCar();

    void Describe(Schema& schema) override;
};

// Sets the rhythm of all passers-by and of the background car. A scene has one at most.
class EnvironmentalBehavior final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;

    void stopMoveCharacter(Character& character);
    void OnEndAnimHandWaveShort(Character& character);
    void GetNewCar();

    Handle<CarMoveAway> car;
};

}  // namespace game
