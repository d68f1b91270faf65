#include "game/stations/tuning/coach.h"

#include "engine/input/input.h"

namespace game::Tuning {

void Coach::Describe(Schema& schema) {
    schema.Required("games", games_);
    schema.Required("finger", finger_);
    schema.Required("stars", stars_);
    schema.Optional("patience", patience_);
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
    const auto move = NextMove();
    idle_ = move && !Input::PointerHeld() ? idle_ + Time::Delta() : 0;
    const bool due = idle_ > patience_;
    if (due == std::exchange(hinting_, due)) return;
    if (!due) return finger_->Off();

    finger_->SetStartPosition(move->from);
    finger_->SetTarget(move->to);
    finger_->On();
}

void Coach::Cheer(Vec2 place) {
    stars_->Owner().SetPosition(place);
    stars_->Play();
}

}  // namespace game::Tuning
