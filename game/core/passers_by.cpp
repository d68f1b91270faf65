/*
 * Runs the street life behind the game: people who run, stop and wave, and a car that comes back.
 * Characters and the car only report through static events that all their instances share.
 * EnvironmentalBehavior listens to these and answers with a random delay, after which it calls the
 * reporting character, or its own car, again. Without that listener a stopped runner stays stopped
 * and the car stays hidden.
 */
#include "game/core/passers_by.h"

#include "engine/animation/tween.h"

namespace game {
namespace {

constexpr const char* kWave = "People/HandWaveShort";
constexpr const char* kRun = "People/Run";

enum class AtAStop { RunOn, Wave, Rest, Count };

// Whole seconds; the upper bound is never drawn.
struct Delay {
    int lower, upper;
};
// Draws 1, 2, 3 or 4 seconds; the one below draws 3, 4 or 5.
constexpr Delay kShortDelay{1, 5};
constexpr Delay kRestDelay{3, 6};

void CallAfter(Delay delay, Action action) {
    Tween::After(static_cast<float>(Random::Range(delay.lower, delay.upper)), std::move(action)).Unscaled();
}

}  // namespace

// The event is created on the first call, so it exists for whoever comes first, listener or
// sender.
Event<Character&>& Character::stopMove() {
    static Event<Character&> event;
    return event;
}

Event<Character&>& Character::stopAnimHandWaveShort() {
    static Event<Character&> event;
    return event;
}

void Character::Describe(Schema& schema) {
    schema.Required("character", character);
    schema.Optional("behaviour", behaviour);
    schema.Operation("StopMoveCherecter", this, &Character::StopMoveCherecter);
}

void Character::OnFirstFrame() {
    animator = Owner().Get<Animator>();
    switch (behaviour) {
        case Behaviour::stand: character->SetAnimation(0, "People/Idle2", true); break;
        case Behaviour::handWaveShort: HandWaveShort(); break;
        case Behaviour::run: character->SetAnimation(0, kRun, true); break;
    }
    Listen(character->ended, {this, &Character::OnEndAnim});
}

void Character::StopMoveCherecter() {
    // The animator carries the character along, so it has to rest while the character stands.
    if (animator) animator->SetEnabled(false);
    character->SetAnimation(0, "People/Idle1", true);
    // Raised last, because the listener may let the character run on at once; an idle set after
    // that would replace the run.
    stopMove()(*this);
}

void Character::MoveCherecter() {
    if (animator) animator->SetEnabled(true);
    character->SetAnimation(0, kRun, true);
}

void Character::HandWaveShort() {
    character->SetAnimation(0, kWave, false);
}

void Character::OnEndAnim(const TrackEntry& entry) {
    // A runner may also wave at a stop. The check of the behaviour keeps that wave from starting
    // the endless cycle of waves and pauses.
    if (entry.Name() == kWave && behaviour == Behaviour::handWaveShort) stopAnimHandWaveShort()(*this);
}

Event<>& CarMoveAway::carMoveAway() {
    static Event<> event;
    return event;
}

void CarMoveAway::Describe(Schema& schema) {
    schema.Operation("CarMoveAwayReport", this, &CarMoveAway::CarMoveAwayReport);
}

void CarMoveAway::CarMoveAwayReport() {
    Owner().SetActive(false);
    carMoveAway()();
}

void CarMoveAway::GetNewCar() {
    Owner().SetActive(true);
}

void EnvironmentalBehavior::Describe(Schema& schema) {
    schema.Optional("car", car);
}

void EnvironmentalBehavior::OnFirstFrame() {
    Listen(Character::stopMove(), {this, &EnvironmentalBehavior::stopMoveCharacter});
    Listen(Character::stopAnimHandWaveShort(), {this, &EnvironmentalBehavior::OnEndAnimHandWaveShort});
    Listen(CarMoveAway::carMoveAway(), {this, &EnvironmentalBehavior::GetNewCar});
}

void EnvironmentalBehavior::stopMoveCharacter(Character& character) {
    // Count is 3, so the draw gives 0, 1 or 2. A new choice placed before Count joins the draw by
    // itself.
    const auto choice = static_cast<AtAStop>(Random::Range(0, static_cast<int>(AtAStop::Count)));
    if (choice == AtAStop::RunOn) return character.MoveCherecter();
    if (choice == AtAStop::Wave) character.HandWaveShort();
    // Wave and Rest both lead here. Rest keeps the looping idle that StopMoveCherecter has set.
    CallAfter(kRestDelay, {&character, &Character::MoveCherecter});
}

void EnvironmentalBehavior::OnEndAnimHandWaveShort(Character& character) {
    CallAfter(kShortDelay, {&character, &Character::HandWaveShort});
}

void EnvironmentalBehavior::GetNewCar() {
    CallAfter(kShortDelay, {&*car, &CarMoveAway::GetNewCar});
}

}  // namespace game
