/*
 * Moves the backdrop along with the camera and switches an object off when its chosen collider
 * enters. ParallaxLayer notes its children's places once, at creation, and then works out each
 * place afresh from the camera, so no error builds up over a long run.
 */
#include "game/stations/road/scenery.h"

#include "engine/render/camera.h"

namespace game {
namespace {

constexpr Range kPeriod{1, kSize.most};  // a layer that repeats at 0 would stand nowhere

}  // namespace

void ParallaxLayer::Describe(Schema& schema) {
    schema.Required("pace", pace_);
    schema.Optional("period", period_, kPeriod);
}

void ParallaxLayer::OnCreate() {
    // The index here is the one given to Child(i) later, so children must not be removed or
    // reordered.
    for (const Object* child : Owner().Children()) home_x_.push_back(child->Position().x);
}

void ParallaxLayer::OnLateUpdate() {
    const float camera_x = Camera::Main()->Owner().Position().x;
    for (int i = 0; i < std::ssize(home_x_); ++i) {
        Object& child = Owner().Child(i);
        // The remainder lies within half a period either way. With home 10, camera 100, pace 0.5
        // and period 50.4, -40 becomes 10.4 and the child stands at 110.4.
        const float ahead = std::remainder(home_x_[i] - camera_x * pace_, period_);
        child.SetPosition(Vec2(camera_x + ahead, child.Position().y));
    }
}

void HideObject::OnTriggerEnter(Collider& other) {
    if (coll == &other) Owner().SetActive(false);
}

void Rope::Describe(Schema& schema) {
    schema.Optional("SegmentsPrefabs", SegmentsPrefabs);
    schema.Optional("SegmentsMode", SegmentsMode);
    schema.Optional("OverflowMode", OverflowMode);
    schema.Optional("useBendLimit", useBendLimit);
    schema.Optional("bendLimit", bendLimit);
    schema.Optional("HangFirstSegment", HangFirstSegment);
    schema.Optional("HangLastSegment", HangLastSegment);
    schema.Optional("FirstSegmentConnectionAnchor", FirstSegmentConnectionAnchor);
    schema.Optional("LastSegmentConnectionAnchor", LastSegmentConnectionAnchor);
    schema.Optional("overlapFactor", overlapFactor);
    schema.Optional("nodes", nodes);
    schema.Optional("WithPhysics", WithPhysics);
}

}  // namespace game
