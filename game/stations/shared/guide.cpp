#include "game/stations/shared/guide.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace game {
namespace {

constexpr float kGloveRoom = 0.3f;  // screen heights beside the fingertip that the glove takes

}  // namespace

void Guide::Describe(Schema& schema) {
    schema.Required("dragging_hand", dragging_hand_);
    schema.Required("drag_goal", drag_goal_);
    schema.Required("tapping_hand", tapping_hand_);
    schema.Operation("ShowMove", this, &Guide::ShowMove);
    schema.Operation("HideMove", this, &Guide::HideMove);
}

void Guide::ShowMove() {
    const auto move = NextMove();
    if (!move) return HideMove();
    tapping_hand_->SetActive(!move->to);
    (move->to ? drag_goal_ : tapping_hand_)->SetPosition(move->to.value_or(move->item->Position()));
    SetDragged(move->to ? move->item : nullptr);
}

void Guide::HideMove() {
    tapping_hand_->SetActive(false);
    SetDragged(nullptr);
}

void Guide::SetDragged(const Handle<Object>& item) {
    if (item && item == dragged_) return;
    dragged_ = item;
    dragging_hand_->Off();
    if (!item) return;
    dragging_hand_->SetStartPosition(item);
    dragging_hand_->SetTarget(drag_goal_);
    TurnGloveToRoom();
    dragging_hand_->On();
}

// The glove lies to one side of the fingertip. Where the stroke leaves it too little room on that side of
// the screen, and more on the other, it is mirrored to the other, so that it shows whole all the way.
void Guide::TurnGloveToRoom() {
    const Camera* camera = Camera::Main();
    const SpriteRenderer* glove = dragging_hand_->Image();
    if (!camera || !glove) return;
    const auto across = [&](Vec2 world) { return camera->WorldToScreen(world).x; };
    const bool lies_right = across(glove->Bounds().Center()) > across(glove->Owner().Position());
    const float from = across(dragged_->Position()), to = across(drag_goal_->Position());
    const float right = static_cast<float>(Screen::Width()) - std::max(from, to), left = std::min(from, to);
    const float room = kGloveRoom * static_cast<float>(Screen::Height());
    if ((lies_right ? right : left) >= room || (lies_right ? right >= left : left >= right)) return;
    Object& hand = dragging_hand_->Owner();
    hand.SetLocalScale(hand.LocalScale() * Vec2(-1, 1));
}

}  // namespace game
