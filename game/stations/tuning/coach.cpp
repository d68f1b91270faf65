#include "game/stations/tuning/coach.h"

#include <algorithm>

namespace game::Tuning {

void Coach::Describe(Schema& schema) {
    Guide::Describe(schema);
    schema.Required("games", games_);
    schema.Required("idle", idle_);
    schema.Required("stars", stars_);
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

void Coach::Cheer(Vec2 place) {
    stars_->Owner().SetPosition(place);
    stars_->Play();
}

}  // namespace game::Tuning
