#pragma once

#include "engine/animation/skeleton.h"
#include "game/game.h"

namespace game {

// The client, who sits in the car or walks beside it.
class Driver final : public Component {
public:
    using Complete = Action;

    Skeleton& SkeletonAnimationDriver() const { return *skeletonAnimationDriver; }

    void AssignRandomDriver();
    void SadDriverInCar();
    void HappyDriverInCar();
    void HandWaving();
    void TurnDriver(bool state);  // true faces left

    void SetAnim(const std::string& name, bool loop);
    void AddAnim(const std::string& name, bool loop);
    float GetAnimLenght(const std::string& name) const;  // throws for an unknown name

    // Walks to the position's x at `speed` units a second.
    void MoveDriver(bool moveRight, float speed, Vec3 position, Complete complete,
                    const std::string& driverAnimation);

    void Describe(Schema& schema) override;

    Event<> DriverFinishedMoving;

private:
    Handle<Skeleton> skeletonAnimationDriver;
};

}  // namespace game
