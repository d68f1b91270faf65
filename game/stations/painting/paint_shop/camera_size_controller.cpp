#include "game/stations/painting/paint_shop/camera_size_controller.h"

namespace game::Painting {

void CameraSizeController::Describe(Schema& schema) {
    schema.Required("gameCamera", gameCamera);
    schema.Required("cameraSize21x9", cameraSize21x9);
    schema.Required("cameraSize21x10", cameraSize21x10);
    schema.Required("cameraSize37x18", cameraSize37x18);
    schema.Required("cameraSize16x9", cameraSize16x9);
    schema.Required("cameraSize16x10", cameraSize16x10);
    schema.Required("cameraSize3x2", cameraSize3x2);
    schema.Required("cameraSize4x3", cameraSize4x3);
}

float CameraSizeController::SizeFor(float aspect) const {
    if (aspect >= 2.2) return cameraSize21x9;
    if (aspect >= 2.1) return cameraSize21x10;
    if (aspect >= 1.9f) return cameraSize37x18;
    if (aspect >= 1.7f) return cameraSize16x9;
    if (aspect >= 1.6f) return cameraSize16x10;
    if (aspect >= 1.5f) return cameraSize3x2;
    Log::Info("4:3");
    return cameraSize4x3;
}

}  // namespace game::Painting
