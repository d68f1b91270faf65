/*
 * Turns dragging round the wrench's centre into steps of a bolt's head. While the wrench is ready,
 * a drag event whose angle is smaller than the last turns the wrench and the head together, and 15
 * such steps finish the bolt and raise onBoltFinish, which ScrewManager handles like the
 * screwdriver's event.
 */
#include "game/stations/tyres/bolts/wrench.h"

#include "engine/core/world.h"
#include "game/stations/tyres/game_manager.h"
#include "game/stations/tyres/wiring.h"

namespace game {
namespace {

constexpr float kDegreesASecond = -600;
constexpr int kStepsForABolt = 15;
constexpr float kRestSeconds = 0.7f;

void TurnAbout(Object& object, Vec2 centre, float degrees) {
    // The position swings round the centre and the object turns by the same angle, so it moves as
    // if fixed to the bolt.
    object.SetPosition(centre + Rotated(Vec2(object.Position()) - centre, degrees));
    object.Rotate(degrees);
}

}  // namespace

Event<>& Whrence::onBoltFinish() {
    static Event<> event;
    return event;
}

void Whrence::Describe(Schema& schema) {
    schema.Optional("_gameManager", _gameManager);
    schema.Required("wrenchCenterPosition", wrenchCenterPosition);
    schema.Required("_movableTransform", _movableTransform);
    schema.Required("finger", finger);
    schema.Required("_camera", _camera);
}

void Whrence::OnEnable() {
    triangle = World::FindByName("triangle");
    circle = World::FindByName("circle");
    pentagon = World::FindByName("pentagon");
    square = World::FindByName("square");
}

void Whrence::OnDrag(const PointerEvent& event) {
    const float angle =
        AngleOf(_camera->ScreenToWorld(event.position) - Vec2(wrenchCenterPosition->Position()));
    if (angle < lastAngle && isRedy) Turn();
    if (countToOpen >= kStepsForABolt) FinishBolt();
    lastAngle = angle;
}

void Whrence::Turn() {
    const std::array heads{triangle, circle, pentagon, square};
    // The count starts at 1; 0 or anything past 4 gives no head, and the step is not counted.
    const int bolt = _gameManager->CountForBrench() - 1;
    if (bolt < 0 || bolt >= std::ssize(heads)) return;
    if (bolt == 0) finger->SetActive(false);

    const Vec2 centre = _gameManager->CurrentCar()._Bolts().at(bolt)->Position();
    // A frame of 1/60 second gives -10 degrees.
    const float degrees = kDegreesASecond * Time::Delta();
    TurnAbout(*_movableTransform, centre, degrees);
    TurnAbout(*heads[bolt], centre, degrees);
    ++countToOpen;
}

void Whrence::FinishBolt() {
    // The pause keeps the same drag from running straight on into the next bolt.
    isRedy = false;
    tyres::Later(kRestSeconds, {this, [this] { isRedy = true; }});
    countToOpen = 0;
    onBoltFinish()();
}

}  // namespace game
