/*
 * Lets a bolt follow the pointer while dragging is allowed, and settles it on release: over a
 * tagged collider it reports itself, elsewhere it glides back to where it stood on its first
 * frame. ScrewManager grants and withdraws the permission through its shared event.
 */
#include "game/stations/tyres/bolts/drag_bolt.h"

#include "engine/input/input.h"
#include "game/core/extensions.h"
#include "game/stations/tyres/bolts/screw_manager.h"

namespace game {
namespace {

constexpr Vec2 kBesideTheFinger{0.5f, 0};
constexpr float kReturnSeconds = 0.5f;
constexpr int kMostColliders = 8;

}  // namespace

void DragBolt::Describe(Schema& schema) {
    schema.Required("_camera", _camera);
    schema.Required("collider", collider);
    schema.Required("TargetTag", TargetTag);
    schema.Optional("isBoltRedy", isBoltRedy);
}

void DragBolt::OnEnable() {
    Listen(ScrewManager::onBoltsRedy(), {this, &DragBolt::CheckIsRedtDrag});
}

void DragBolt::CheckIsRedtDrag(int kind) {
    // Other kinds leave the permission as it is.
    if (kind == kMayDrag || kind == kMayNotDrag) isBoltRedy = kind == kMayDrag;
}

void DragBolt::OnPressHeld() {
    if (!isBoltRedy) return;
    Owner().SetPosition(Vec3(_camera->ScreenToWorld(Input::PointerPosition()) + kBesideTheFinger, 0));
}

void DragBolt::OnRelease() {
    Collider* target = TryGetOverlappingTargetCollider();
    if (!target) {
        Tween::Move(Owner(), defaultPos, kReturnSeconds);
        return;
    }
    onDragBolt(*this);
    // Keeps one target from taking a second bolt; ScrewManager::EndMode enables its wheelsColl
    // again.
    target->SetEnabled(false);
}

Collider* DragBolt::TryGetOverlappingTargetCollider() const {
    const auto targets = Extensions::OverlapColliderByTag(*collider, TargetTag, {}, kMostColliders);
    return targets.empty() ? nullptr : targets.front();
}

}  // namespace game
