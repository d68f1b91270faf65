#include "game/stations/tuning/coach.h"

#include <algorithm>

namespace game::Tuning {

void Coach::Describe(Schema& schema) {
    schema.Required("games", games_);
    schema.Required("idle", idle_);
    schema.Required("dragging_hand", dragging_hand_);
    schema.Required("drag_goal", drag_goal_);
    schema.Required("tapping_hand", tapping_hand_);
    schema.Required("stars", stars_);
    schema.Operation("ShowMove", this, &Coach::ShowMove);
    schema.Operation("HideMove", this, &Coach::HideMove);
}

void Coach::OnCreate() {
    for (const auto& game : games_) game->Improved += {this, &Coach::Cheer};
}

std::optional<Move> Coach::NextMove() const {
    for (const auto& game : games_) {
        if (const auto move = game->NextMove()) return move;
    }
    return std::nullopt;
}

void Coach::OnUpdate() {
    idle_->SetEnabled(std::ranges::any_of(games_, [](const auto& game) { return game->IsPlaying(); }));
}

void Coach::ShowMove() {
    const auto move = NextMove();
    if (!move) return;
    if (move->to) {
        drag_goal_->SetPosition(*move->to);
        dragging_hand_->SetStartPosition(move->from);
        dragging_hand_->SetTarget(drag_goal_);
        dragging_hand_->On();
    } else {
        tapping_hand_->SetPosition(move->from->Position());
        tapping_hand_->SetActive(true);
    }
}

void Coach::HideMove() {
    dragging_hand_->Off();
    tapping_hand_->SetActive(false);
}

void Coach::Cheer(Vec2 place) {
    stars_->Owner().SetPosition(place);
    stars_->Play();
}

}  // namespace game::Tuning
