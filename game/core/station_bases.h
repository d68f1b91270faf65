#pragma once

#include "game/core/car_base.h"
#include "game/core/game_settings.h"
#include "game/core/sprite_touch_handler.h"

namespace game {

// The slot in which a station's manager stores itself. It empties when the manager's scene ends.
template <class T>
class StationInstance {
public:
    static Handle<T> Instance() { return instance; }

protected:
    static inline Handle<T> instance;
};

// What every station's director does; stations derive from GameManagerBase. The cycle of a client:
// Init calls the car, its Order runs MakeOrder, the child works, the car is sent away, and its CarLeft
// runs Init again.
class StationDirector : public Component {
public:
    using NextStep = Action;

    // Speaks the station's intro line and runs `nextStep` half a second after it. For a scene that has
    // no such line nothing happens at all.
    static void PlayAudio(Jov::Scenes name, NextStep nextStep);
    // The line for each later client.
    static void newClientAudio();

    // The end of a visit, for every station, whether or not its director derives from this base: the
    // visit counts in the progress store before the switch to `next` begins, behind the default fade.
    static void FinishVisit(Jov::Scenes next);
    // Counts one finished visit. Only a station that leaves some time after counting calls it alone.
    static void TaskIsComplete();

    virtual void Init() = 0;  // calls the next client, or ends the visit
    virtual void CarMoveAway() = 0;
    virtual void MakeOrder() = 0;
    virtual void ControllerHandler(SpriteTouchHandler& obj) = 0;
    virtual void GetReward();

    void Describe(Schema& schema) override;

protected:
    // While enabled, the director listens to its car, if it has one.
    void OnEnable() override;

    static void BackHangar() { FinishVisit(Jov::Scenes::Hangar); }

    Handle<CarBase> car;
    std::vector<Handle<SpriteTouchHandler>> controllers;
    int reward = 0;          // money for each client
    int countQuest = 0;      // clients still to come
    bool audioPlay = false;  // whether the first client is introduced
    bool firstStart = false;
};

template <class T>
class GameManagerBase : public StationDirector, public StationInstance<T> {};

// The station joins these to the events of its skeletons.
template <class T>
class AnimationManagerBase : public Component, public StationInstance<T> {
public:
    virtual void OnStartAnim(const TrackEntry&) {}
    virtual void OnEndAnim(const TrackEntry&) {}
    virtual void OnLoopComplete(const TrackEntry&) {}
};

// Shows the hint for each stage `S` of a station after a wait.
template <class I, class S>
class TutorialManagerBase : public Component, public StationInstance<I> {
public:
    virtual void SetState(S gameState) = 0;
    virtual void TurnOff() = 0;

    void Describe(Schema& schema) override { schema.Optional("timeWait", timeWait, kLasting); }

protected:
    float timeWait = 4;
    Tween timer;
};

}  // namespace game
