#include "game/stations/shared/touch_masks.h"

namespace game {
namespace {

constexpr float kCleanEnough = 0.7f;

}  // namespace

void TouchMask::Describe(Schema& schema) {
    CoverageMask::Describe(schema);
    schema.Optional("cameraMask", cameraMask);
    schema.Operation("StartMask", this, &TouchMask::StartMask);
}

void TouchMask::StartMask() {
    Init();
    percent_to_show = kCleanEnough;
}

std::optional<Vec2> TouchMask::BrushPoint(const Gesture& touch) const {
    if (!washing) return std::nullopt;
    return cameraMask ? cameraMask->ScreenToWorld(touch.position) : touch.WorldPosition();
}

void MaskCarWash::Describe(Schema& schema) {
    TouchMask::Describe(schema);
    schema.Optional("type", type);
    schema.Optional("CleaningEnd", CleaningEnd);
    schema.Operation("Switch", this, &MaskCarWash::Switch);
}

Event<MaskCarWash&>& MaskCarWash::OnMaskStart() {
    static Event<MaskCarWash&> event;
    return event;
}

void MaskCarWash::StartMask() {
    TouchMask::StartMask();
    OnMaskStart()(*this);
}

void MaskAlpha::Describe(Schema& schema) {
    TouchMask::Describe(schema);
    schema.Optional("CleaningEnd", CleaningEnd);
}

void ExampleMask::Describe(Schema& schema) {
    TouchMask::Describe(schema);
    schema.Operation("Switch", this, &ExampleMask::Switch);
}

Event<ExampleMask&>& ExampleMask::OnMaskStart() {
    static Event<ExampleMask&> event;
    return event;
}

void ExampleMask::StartMask() {
    TouchMask::StartMask();
    OnMaskStart()(*this);
}

}  // namespace game
