#pragma once

#include "engine/render/particle_emitter.h"
#include "engine/ui/graphic.h"
#include "game/game.h"

namespace game {

// Shows the player's money and counts rewards into it.
class Counter final : public Component {
public:
    // The reward is stored only when the count ends, reward / `speed` seconds later.
    void Calculation(int reward);
    void playAudio(const std::string& name);

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;

    void Show(float money);
    void Store(int reward);

    Handle<UiText> quantityMoney;
    float speed = 15;  // money a second
    std::vector<Handle<ParticleEmitter>> congratulation;
};

}  // namespace game
