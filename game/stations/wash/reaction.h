#pragma once

#include "game/game.h"

namespace game {

// Makes onlookers respond to an effect. Whenever its object appears, each skeleton at or below `actors`
// that knows `animation` plays it once and then loops `then`.
class Reaction final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnEnable() override;

    Handle<Object> actors_;
    std::string animation_, then_;
};

}  // namespace game
