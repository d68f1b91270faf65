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
    // A size refused by its range leaves the usual one, which plays.
    float cameraSize21x9 = Camera::kUsualSize, cameraSize21x10 = Camera::kUsualSize;
    float cameraSize37x18 = Camera::kUsualSize, cameraSize16x9 = Camera::kUsualSize;
    float cameraSize16x10 = Camera::kUsualSize, cameraSize3x2 = Camera::kUsualSize;
    float cameraSize4x3 = Camera::kUsualSize;
};

}  // namespace game::Painting
