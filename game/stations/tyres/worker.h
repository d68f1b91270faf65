#pragma once

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "game/game.h"

namespace game::TireService_2 {

// Directs the mechanics who carry wheels. It hears the skeleton `worker`, who takes the broken wheel
// off, and sends `worker2` with the new one. The second mechanic's own component names him as both.
class Worker final : public Component {
public:
    void PutNewWheel();  // starts the swap

    void Describe(Schema& schema) override;

    Event<> TakeWheelEvent;
    Event<> PutWheelEvent;
    Event<> FinishedEvent;
    Event<> onChangeWheel;  // after a burst, the spare is on

private:
    void OnEnable() override;

    void OnEvent(const TrackEntry& entry, const std::string& name);
    void EndAnimation(const TrackEntry& entry);
    void BringNewWheel();
    void CarryOldWheelAway();
    void WalkHomeAfterSwap();

    void ChangeWheel();  // a tyre has burst
    void LetGoOfSpare();

    void Rest();
    Tween WalkWorker2To(const Object& spot);

    Handle<Skeleton> worker, worker2;
    Handle<Object> WaitingPosition, PositionToChangeWheel;
    Handle<Object> posChangeWhell, posRightWorker;  // where a spare is put on, and where it comes from
    float walkTime = 2;
    bool isBoom = false;
};

}  // namespace game::TireService_2
