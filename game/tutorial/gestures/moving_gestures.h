#pragma once

#include "game/tutorial/gestures/standing_gestures.h"

// Gestures that travel.
namespace game::Jov_Tutorials {

// How something that looks ahead would turn along a path. The finger never does, so all are alike.
NAMED_ENUM(PathMode, Ignore, Full3D, TopDown2D, Sidescroller2D);

// World positions, or where objects are at this moment.
struct Route {
    Route(std::vector<Vec3> positions) : points(std::move(positions)) {}
    Route(const std::vector<Handle<Object>>& objects);

    std::vector<Vec3> points;
};

class Swipe final : public TutorialPrimitiveBase<Swipe> {
public:
    NESTED_ENUM(SwipeType, Position, Interval);

    // The animation swipes while the finger stands at one place.
    Swipe(Place place, Directions direction, float angle);
    // The finger itself travels.
    Swipe(Place start, Place end);

    void Kill() override;
    void Pause() override;

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    float _angle = 0;
    Vec3 _position{0};
    Vec3 _startPosition{0};
    Vec3 _endPosition{0};
    Directions _direction;
    SwipeType _swipeType;
    FingerAnimations _swipeAnimation = FingerAnimations::Idle;
};

class Drag final : public TutorialPrimitiveBase<Drag> {
public:
    Drag(Route route, float duration, PathType path_type, PathMode path_mode);
    Drag(Place start, Place end, float duration, PathType path_type, PathMode path_mode);

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    std::vector<Vec3> dragPositions;
    PathType type;
    PathMode mode;
};

// Presses, drags and lets go. It ignores the delay.
class DragNDrop final : public TutorialPrimitiveBase<DragNDrop> {
public:
    DragNDrop(Route route, float duration, PathType path_type, PathMode path_mode);
    DragNDrop(Place start, Place end, float duration, PathType path_type = PathType::CatmullRom,
              PathMode path_mode = PathMode::Full3D);

    DragNDrop& SetPathMode(PathMode path_mode);
    DragNDrop& SetPathType(PathType path_type);

    // Unless it is endless, the finger jumps to the end of its way.
    void Kill() override;
    void Pause() override;

private:
    void DefineAnimation() override;
    void CreateTweens() override;
    void OnCycleEnd() override { DefineAnimation(); }
    Tween DragAlongPath();
    void LiftOff();
    void Finish();

    std::vector<Vec3> wayPoints;
    PathType type;
    PathMode mode;
    bool is_being_killed_ = false;
};

}  // namespace game::Jov_Tutorials
