#pragma once

#include "game/core/station_bases.h"

namespace game::Painting {

// Plays the paint-shop car's driving animations, and walks its driver off and back.
class AnimationManager final : public AnimationManagerBase<AnimationManager> {
public:
    void Riding(Skeleton& skeleton);
    void StopCar(Skeleton& skeleton);
    void RidingBack();
    void DriverMoveAway(Skeleton& driver);
    void DriverBack(Skeleton& driver);
    void OnEndAnim(const TrackEntry& entry) override;

    Event<> DriverWalksAway;
    Event<> DriverBackEvent;

private:
    void OnCreate() override;

    Handle<Skeleton> car;
    float savePosition = 0;  // the driver's local x in his seat
};

}  // namespace game::Painting
