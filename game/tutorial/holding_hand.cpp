/*
 * Runs one clock through coming down, holding, lifting and resting, and derives the whole pose
 * from it each frame, so a changed hold length counts at once.
 */
#include "game/tutorial/holding_hand.h"

namespace game {
namespace {

// Like the tapping hand's: it comes down from the lower right, and rests a little between holds.
constexpr Vec2 kLifted{0.3f, -0.3f};
constexpr float kComing = 0.35f;
constexpr float kLifting = 0.35f;
constexpr float kResting = 0.5f;

}  // namespace

void HoldingHand::Describe(Schema& schema) {
    schema.Required("picture", picture_);
    schema.Optional("ripple", ripple_);
    schema.Required("pressed", pressed_);
    schema.Optional("seconds", seconds_, kSeconds);
    schema.Operation("HoldFor", this, &HoldingHand::HoldFor);
}

void HoldingHand::OnEnable() {
    // Taken only once: a hand disabled while pressing would otherwise come back with the pressed
    // picture as its raised one.
    if (!up_) up_ = picture_->sprite;
    clock_ = 0;
    Pose();
}

void HoldingHand::OnUpdate() {
    clock_ += Time::Delta();
    if (clock_ >= kComing + seconds_ + kLifting + kResting) clock_ = 0;
    Pose();
}

void HoldingHand::Pose() {
    // With 6 seconds, the press lasts from 0.35 to 6.35 and the hand is fully lifted at 6.7. While
    // it holds, lifting is negative and clamps to 0, which keeps the hand on its point.
    const float lifting = clock_ - kComing - seconds_;
    const bool pressing = clock_ >= kComing && lifting < 0;
    const float away = clock_ < kComing ? 1 - clock_ / kComing : std::clamp(lifting / kLifting, 0.f, 1.f);
    picture_->Owner().SetLocalPosition(Vec3(kLifted * away, picture_->Owner().LocalPosition().z));
    picture_->sprite = pressing ? pressed_ : up_;
    if (ripple_) ripple_->SetActive(pressing);
}

}  // namespace game
