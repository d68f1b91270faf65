#pragma once

#include "game/tutorial/gestures/tutorial_primitive.h"

// Gestures shown at one point.
namespace game::Jov_Tutorials {

NAMED_ENUM(Directions, Up, Down, Left, Right);
NAMED_ENUM(RotationType, ClockWise, CounterClockWise);
NAMED_ENUM(ZoomType, In, Out);

// A world position, or where an object is at this moment.
struct Place {
    Place(Vec3 point) : position(point) {}
    Place(const Object& object) : position(object.Position()) {}

    Vec3 position;
};

class Tap final : public TutorialPrimitiveBase<Tap> {
public:
    Tap(Place place, bool scaleWhileTap);

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    Vec3 _tapPosition;
    bool _scaleWhileTap;
};

class DoubleTap final : public TutorialPrimitiveBase<DoubleTap> {
public:
    // There is no scaling double tap: the flag changes nothing.
    DoubleTap(Place place, bool /*scaleWhileTap*/) : tapPosition(place.position) {}

    DoubleTap& SetParent(Object& parent);

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    Vec3 tapPosition;
};

class TapNHold final : public TutorialPrimitiveBase<TapNHold> {
public:
    // A negative duration holds on as good as for ever.
    TapNHold(Place place, float duration);

private:
    void DefineAnimation() override;
    void CreateTweens() override;
    void OnCycleEnd() override { DefineAnimation(); }

    Vec3 tapPosition;
};

class Point final : public TutorialPrimitiveBase<Point> {
public:
    Point(Place place, Directions towards, float angle);

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    Vec3 pointPosition;
    Directions direction;
    float _angle;
};

class Circle final : public TutorialPrimitiveBase<Circle> {
public:
    Circle(Place place, RotationType rotation) : _position(place.position), _direction(rotation) {}

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    Vec3 _position;
    RotationType _direction;
};

class ShakeFinger final : public TutorialPrimitiveBase<ShakeFinger> {
public:
    explicit ShakeFinger(Place place);

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    Vec3 shakePosition;
};

class Twist final : public TutorialPrimitiveBase<Twist> {
public:
    Twist(Place place, RotationType rotation) : twistPosition(place.position), rotationType(rotation) {}

    // The finger becomes a child of `parent` and stays on it.
    Twist& SetParent(Object& parent);

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    Vec3 twistPosition;
    RotationType rotationType;
};

class Wipe final : public TutorialPrimitiveBase<Wipe> {
public:
    explicit Wipe(Place place);

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    Vec3 cleanPosition;
};

class Zoom final : public TutorialPrimitiveBase<Zoom> {
public:
    Zoom(Place place, ZoomType zoom) : tapPosition(place.position), type(zoom) {}

    // The finger becomes a child of `parent` and keeps its distance.
    Zoom& SetParent(Object& parent);

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    Vec3 tapPosition;
    ZoomType type;
};

}  // namespace game::Jov_Tutorials
