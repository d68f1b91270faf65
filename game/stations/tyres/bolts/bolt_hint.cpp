/*
 * Sets the hint finger to swipe from the socket to the hole of the first active bolt, once that
 * bolt has been first for 2.5 seconds.
 */
#include "game/stations/tyres/bolts/bolt_hint.h"

namespace game {
namespace {

constexpr float kPatienceSeconds = 2.5f;

}  // namespace

void BoltHint::Describe(Schema& schema) {
    schema.Required("finger", finger_);
    schema.Required("bolts", bolts_);
    schema.Required("sockets", sockets_);
    schema.Required("holes", holes_);
}

void BoltHint::OnUpdate() {
    const auto waiting = std::ranges::find_if(bolts_, [](const auto& bolt) { return bolt->IsActive(); });
    // Without the shown_ test the wait would restart on every frame and the finger would not
    // appear.
    if (waiting == bolts_.end() || *waiting == shown_) return;
    shown_ = *waiting;
    const auto index = waiting - bolts_.begin();
    finger_->Off();
    finger_->SetStartPosition(sockets_.at(index));
    finger_->SetTarget(holes_.at(index));
    wait_.Kill();
    wait_ = Tween::After(kPatienceSeconds, {finger_.Get(), &FingerSwipe::On});
}

}  // namespace game
