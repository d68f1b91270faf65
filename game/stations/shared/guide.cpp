/*
 * Shows the next move with a dragging hand or a tapping hand. ShowMove asks NextMove each time and
 * switches the tapping hand directly, while SetDragged remembers the dragged item so that repeated
 * calls do not restart the other hand.
 */
#include "game/stations/shared/guide.h"

#include "game/tutorial/glove_room.h"

namespace game {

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
    // Comes after the goal has been placed, since SetDragged reads its position to mirror the
    // glove.
    SetDragged(move->to ? move->item : nullptr);
}

void Guide::HideMove() {
    tapping_hand_->SetActive(false);
    SetDragged(nullptr);
}

void Guide::SetDragged(const Handle<Object>& item) {
    // A null item always passes, so hiding switches the hand off even if nothing was dragged.
    if (item && item == dragged_) return;
    dragged_ = item;
    dragging_hand_->Off();
    if (!item) return;
    dragging_hand_->SetStartPosition(item);
    dragging_hand_->SetTarget(drag_goal_);
    if (const SpriteRenderer* glove = dragging_hand_->Image()) {
        GloveRoom::MirrorToRoom(dragging_hand_->Owner(), *glove, item->Position(), drag_goal_->Position());
    }
    dragging_hand_->On();
}

}  // namespace game
