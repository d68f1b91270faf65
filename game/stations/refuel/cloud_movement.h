#pragma once

#include "game/game.h"

namespace game {

// Lets a cloud drift, and puts it back when the renderer on this object has left the view.
class CloudMovement final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void PutBack() { clouds->SetPosition(startPosition); }

    Handle<Object> clouds;
    float Speed = 0;  // units a second, along its own x axis
    Vec3 startPosition{0};
};

}  // namespace game
