/*
 * Binds seven camera sizes and picks one of them by the camera's aspect ratio. OnCreate calls
 * SizeFor once and writes the result into the camera, so a later change of aspect leaves the size
 * as it was.
 */
#include "game/stations/painting/paint_shop/camera_size_controller.h"

#include "game/core/camera_size.h"

namespace game::Painting {

void CameraSizeController::Describe(Schema& schema) {
    schema.Required("gameCamera", gameCamera);
    schema.Required("cameraSize21x9", cameraSize21x9, kViewSize);
    schema.Required("cameraSize21x10", cameraSize21x10, kViewSize);
    schema.Required("cameraSize37x18", cameraSize37x18, kViewSize);
    schema.Required("cameraSize16x9", cameraSize16x9, kViewSize);
    schema.Required("cameraSize16x10", cameraSize16x10, kViewSize);
    schema.Required("cameraSize3x2", cameraSize3x2, kViewSize);
    schema.Required("cameraSize4x3", cameraSize4x3, kViewSize);
}

// The two widest limits are compared in double precision, the rest in single.
float CameraSizeController::SizeFor(float aspect) const {
    // The limits fall from the widest screen to the narrowest. An aspect of 16:9, about 1.78, lies
    // under 1.9 and over 1.7, the limit that goes with cameraSize16x9.
    const AspectRung<float> rungs[] = {{2.2, cameraSize21x9},   {2.1, cameraSize21x10},
                                       {1.9f, cameraSize37x18}, {1.7f, cameraSize16x9},
                                       {1.6f, cameraSize16x10}, {1.5f, cameraSize3x2}};
    return CameraSizeFor(aspect, rungs, cameraSize4x3);
}

}  // namespace game::Painting
