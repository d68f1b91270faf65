/*
 * Handles cogwheels both loose and on their axes: a loose one is dragged to a drop target, and one
 * on an axis is shown, meshed, turned and taken off again. For a tray cogwheel, a release over a
 * target raises SetAxis, and the listener keeps the drop by calling MarkPlaced during that call. A
 * placed cogwheel rotates its axis object and is carried round with it. A tap on the axis makes
 * the cogwheel fall, and RemovedCogwheelEvent reports the axis number. The tooth and gap markers
 * made in OnCreate are what MeshWith lines up.
 */
#include "game/stations/workshop/cogwheel_pieces.h"

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "game/core/extensions.h"
#include "game/stations/workshop/tutorial_manager.h"

namespace game {
namespace {

const Vec3 kFallTarget(0, -10, 0);
constexpr float kFallSpeed = 10;

constexpr float kRightOfFinger = 0.5f;
constexpr float kGlideSeconds = 0.5f;
constexpr float kTrayScale = 0.5f;
constexpr int kMostOverlaps = 8;

}  // namespace

void TorqueScript::Describe(Schema& schema) {
    schema.Required("CogQuantity", CogQuantity, kCount);
    schema.Optional("point", point);
    schema.Optional("point_2", point_2);
    schema.Optional("turnLeft", turnLeft);
}

void TorqueScript::OnCreate() {
    axisController = Owner().GetInParents<AxisController>();
    Owner().Require<Renderer>().became_invisible += {this, &TorqueScript::LeftTheScreen};
    // A scene may bind its own gap marker; otherwise the gap lies half a step from the tooth at
    // point. With 12 teeth the step is 30 degrees and the gap sits at 15.
    if (point && !point_2) point_2 = &AddMarker("point_2", ToothStep() / 2);
    RotateCogwheel();
}

void TorqueScript::RotateCogwheel() {
    if (!point) return;
    points_1.clear();
    for (int tooth = 1; tooth <= CogQuantity; ++tooth) {
        points_1.emplace_back(&AddMarker("point_1", ToothStep() * static_cast<float>(tooth)));
    }
}

Object& TorqueScript::AddMarker(std::string name, float degrees_from_point) {
    Object& marker = Object::Create(std::move(name), &Owner());
    marker.SetLocalPosition(Rotated(point->LocalPosition(), degrees_from_point));
    return marker;
}

void TorqueScript::SetRadius(float join, float outer, float rest_angle) {
    radiusJoin = join;
    radiusCogwheel = outer;
    cogwheelQuaternion = rest_angle;
}

void TorqueScript::OnUpdate() {
    axisController->Owner().Rotate((turnLeft ? speed : -speed) * Time::Delta());
}

void TorqueScript::MeshWith(const TorqueScript& driver) {
    if (!point_2 || driver.points_1.empty()) return;
    const Vec2 centre = Owner().Position();
    const Vec2 other = driver.Owner().Position();
    // The point on the line between the centres at the driver's joining radius: with the driver at
    // (0, 0), this one at (3, 0) and a radius of 1, it is (1, 0). The two centres must differ, or
    // there is no direction to normalize.
    const Vec2 meeting = other + glm::normalize(centre - other) * driver.radiusJoin;
    const auto from_meeting = [&](const auto& marker) { return Distance(marker->Position(), meeting); };
    const Vec2 tooth = std::ranges::min(driver.points_1, {}, from_meeting)->Position();
    const Vec2 gap = point_2->Position();
    // Both angles are seen from this cogwheel's centre, so a gap at 100 degrees and a tooth at 180
    // need a turn of 80.
    Owner().Rotate(ShortestTurn(AngleOf(gap - centre), AngleOf(tooth - centre)));
}

void TorqueScript::Show() {
    // Ends a fall still under way first, so that the cogwheel reappears at its place on the axis
    // and not partway down.
    if (falling_) Hide();
    Owner().SetActive(true);
}

void TorqueScript::Hide() {
    speed = 0;  // or, placed again, it would turn with nothing to drive it
    HideCogwheel.Stop();
    if (std::exchange(falling_, false)) Owner().SetPosition(startPosition);
    Owner().SetActive(false);
}

void TorqueScript::AnimationHideCogwheel() {
    speed = 0;
    // From here IsOnAxis is false, although the object stays active until it has left the screen.
    falling_ = true;
    HideCogwheel = StartRoutine(Fall());
}

Routine TorqueScript::Fall() {
    // The loop has no end of its own: LeftTheScreen calls Hide, which stops the routine.
    for (;;) {
        Owner().SetPosition(MoveTowards(Owner().Position(), kFallTarget, kFallSpeed * Time::Delta()));
        co_await Wait::NextFrame();
    }
}

void TorqueScript::LeftTheScreen() {
    if (falling_) Hide();
}

void AxisController::Describe(Schema& schema) {
    schema.Required("list", list);
    schema.Optional("axisNumber", axisNumber);
    schema.Optional("mainAxis", mainAxis);
    schema.Optional("axisSpeed", axisSpeed, EitherWay(kCount));  // degrees a second, 0 still
    schema.Optional("intended", intended);
}

TorqueScript* AxisController::GetCogwheel(const std::string& name) const {
    for (const auto& cogwheel : list) {
        if (cogwheel->Owner().Name() == name) return cogwheel.Get();
    }
    return nullptr;
}

void AxisController::OnEnable() {
    if (axisNumber == 0) Log::Info(Owner().Name() + " (AxisController)назначь номер оси!");
    Listen(Gestures::TouchUp(), {this, &AxisController::TouchUp});
}

void AxisController::OnFirstFrame() {
    render = Owner().Get<SpriteRenderer>();
    // Only a main axis gets an image to turn, and mainAxis is read just here, so a later change
    // has no effect. Other axes are turned by their cogwheels.
    if (mainAxis) mainAxisImage = &Owner();
}

void AxisController::OnUpdate() {
    if (mainAxisImage) mainAxisImage->Rotate(-axisSpeed * Time::Delta());
}

void AxisController::TouchUp(const Gesture& gesture) {
    if (gesture.picked != &Owner() || !activeCogwheel) return;
    activeCogwheel->AnimationHideCogwheel();
    // Cleared ahead of the event, so that listeners already find the axis empty.
    activeCogwheel = nullptr;
    RemovedCogwheelEvent(axisNumber);
}

void LevelInfoCogwheel::Describe(Schema& schema) {
    schema.Required("axis", axis);
    schema.Optional("startPosition", startPosition);
}

void LooseCogwheel::Describe(Schema& schema) {
    schema.Required("TargetTag", TargetTag);
}

void LooseCogwheel::SetRadius(float join, float outer) {
    radiusJoin = join;
    radiusCogwheel = outer;
}

void LooseCogwheel::ResetAt(Vec3 position) {
    glide_.Kill();
    Owner().SetPosition(position);
    Owner().SetLocalScale(startScale);
    DropCollider().SetEnabled(true);
}

Collider* LooseCogwheel::TryGetOverlappingTargetCollider() const {
    const auto targets = Extensions::OverlapColliderByTag(DropCollider(), TargetTag, {}, kMostOverlaps);
    return targets.empty() ? nullptr : targets.front();
}

void LooseCogwheel::FollowPointer(const Camera& camera) {
    glide_.Kill();
    x = Input::PointerPosition().x;
    y = Input::PointerPosition().y;
    point = Vec3(Vec2(camera.ScreenToWorld(Vec2(x, y))), 0);
    Owner().SetPosition(point + Vec3(kRightOfFinger, 0, 0));
}

Tween LooseCogwheel::GlideHome() {
    glide_.Kill();
    return glide_ = Tween::Move(Owner(), defaultPos, kGlideSeconds);
}

void CogwheelController::Describe(Schema& schema) {
    LooseCogwheel::Describe(schema);
    schema.Optional("speed", speed);
}

void CogwheelController::OnCreate() {
    defaultPos = startPosition = Owner().Position();
    startScale = Owner().LocalScale();
    cogwheel_coll = &Owner().Require<Collider>();
}

void CogwheelController::OnPressHeld() {
    Workshop::TutorialManager::Instance()->SetState(Workshop::gameState::cogwheel);
    FollowPointer(*cameraMain);
    Owner().SetLocalScale(1);
}

void CogwheelController::OnRelease() {
    // The answer arrives while SetAxis runs, so the flag is cleared before the call and read after
    // it. A release with no target and a drop that nobody marked end alike, with a glide home.
    placed_ = false;
    Collider* target = TryGetOverlappingTargetCollider();
    if (target) SetAxis(*this);
    if (!placed_) {
        GlideHome().OnComplete({this, [this] { Owner().SetLocalScale(kTrayScale); }});
        return;
    }
    used_target_ = target;
    used_target_->SetEnabled(false);
    Owner().SetActive(false);
}

void CogwheelController::ReturnToTray() {
    // The exchange makes a repeated call do nothing, and keeps a cogwheel that was never placed
    // from reaching an unset used_target_.
    if (!std::exchange(placed_, false)) return;
    used_target_->SetEnabled(true);
    Owner().SetActive(true);
}

void DragCogWheel::Describe(Schema& schema) {
    LooseCogwheel::Describe(schema);
    schema.Required("_camera", _camera);
    schema.Required("collider", collider);
    schema.Optional("startScale", startScale);
    schema.Optional("onDragCogWheel", onDragCogWheel);
    schema.Operation("Reset", this, &DragCogWheel::Reset);
}

void DragCogWheel::OnRelease() {
    Collider* target = TryGetOverlappingTargetCollider();
    if (!target) {
        GlideHome();
        return;
    }
    // Unlike the tray cogwheel, this one waits for no answer: an overlap is enough to use up the
    // target, and no glide home follows.
    onDragCogWheel(*this);
    target->SetEnabled(false);
}

}  // namespace game
