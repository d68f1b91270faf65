#pragma once

#include "engine/render/camera.h"
#include "game/game.h"

namespace game::Painting {

// Sizes a camera once, at creation, by finer bands of aspect ratios than the game's usual controller.
class CameraSizeController final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnCreate() override { gameCamera->size = SizeFor(gameCamera->Aspect()); }
    float SizeFor(float aspect) const;

    Handle<Camera> gameCamera;
    float cameraSize21x9 = 0, cameraSize21x10 = 0, cameraSize37x18 = 0, cameraSize16x9 = 0;
    float cameraSize16x10 = 0, cameraSize3x2 = 0, cameraSize4x3 = 0;
};

}  // namespace game::Painting
