/*
 * Gives cameras a size that fits the screen's shape, in two independent ways. CameraSizeController
 * walks a short ladder of limits, widest first. CameraSizeScript finds the matching row of a fixed
 * table and uses that row's Resolution as an index into the sizes set in the scene.
 */
#include "game/core/camera_size.h"

#include "engine/render/screen.h"

namespace game {
namespace {

struct ScreenShape {
    float aspect;
    Resolution own, for_camera;
};

// Neighbouring ratios differ by 0.055 or more, so at most one row can match. A 1366 x 768 screen,
// 1.7786, matches 16:9 at 1.7778; 2340 x 1080, 2.167, matches none.
constexpr float kAspectTolerance = 0.01f;
// The 16:9 row must stay first, as ShapeOfScreen falls back on it.
constexpr ScreenShape kShapes[] = {
    {16.0f / 9, Resolution::_16x9, Resolution::_16x9},   {1.6f, Resolution::_16x10, Resolution::_16x10},
    {4.0f / 3, Resolution::_4x3, Resolution::_4x3},      {2, Resolution::_18x9, Resolution::_18x9},
    {37.0f / 18, Resolution::_37x18, Resolution::_18x9}, {20.0f / 9, Resolution::_20x9, Resolution::_20x9},
    {20.5f / 9, Resolution::_205x9, Resolution::_205x9}, {21.0f / 9, Resolution::_21x9, Resolution::_205x9},
};

const ScreenShape& ShapeOfScreen() {
    for (const ScreenShape& shape : kShapes) {
        if (std::abs(Screen::Aspect() - shape.aspect) < kAspectTolerance) return shape;
    }
    return kShapes[0];
}

}  // namespace

float CameraSizeFor(float aspect, std::span<const AspectRung<float>> rungs, float size4x3) {
    if (const float* size = RungReached(aspect, rungs)) return *size;
    Log::Info("4:3");
    return size4x3;
}

void CameraSizeController::Describe(Schema& schema) {
    schema.Required("gameCamera", gameCamera);
    schema.Required("cameraSize4x3", cameraSize4x3, kViewSize);
    schema.Required("cameraSize37x18", cameraSize37x18, kViewSize);
    schema.Required("cameraSize16x9", cameraSize16x9, kViewSize);
    schema.Required("cameraSize3x2", cameraSize3x2, kViewSize);
    schema.Optional("cameraSize5x3", cameraSize5x3, kViewSize);
}

void CameraSizeController::OnCreate() {
    gameCamera->size = SizeFor(Screen::Aspect());
}

float CameraSizeController::SizeFor(float aspect) const {
    // A 5:3 screen, 1.667, misses the first two limits and takes the 4:3 size at 1.6. A true 4:3
    // screen, 1.333, reaches no limit and gets that size through the fallback.
    const AspectRung<float> rungs[] = {
        {1.9f, cameraSize37x18}, {1.7f, cameraSize16x9}, {1.6f, cameraSize4x3}, {1.5f, cameraSize3x2}};
    return CameraSizeFor(aspect, rungs, cameraSize4x3);
}

void ResolutionSettings::Describe(Schema& schema) {
    schema.Required("m_Resolution", m_Resolution);
    schema.Required("m_OrthographicSize", m_OrthographicSize, kViewSize);
}

void CameraSizeScript::Describe(Schema& schema) {
    schema.Required("m_ResolutionSetting", m_ResolutionSetting);
}

void CameraSizeScript::OnCreate() {
    m_MainCamera = Owner().Get<Camera>();
    if (m_MainCamera) Config();
}

void CameraSizeScript::Config() {
    m_MainCamera->size = SizeOf(ShapeOfScreen().for_camera);
}

float CameraSizeScript::GetOrthographicSize() const {
    return SizeOf(ShapeOfScreen().own);
}

// The enum's value is the index and the entry's own m_Resolution is not consulted. On a 37:18
// screen Config reads entry 3 and GetOrthographicSize entry 4.
float CameraSizeScript::SizeOf(Resolution resolution) const {
    return m_ResolutionSetting[static_cast<int>(resolution)].m_OrthographicSize;
}

void CameraTransformPosition::Describe(Schema& schema) {
    schema.Optional("gameCamera", gameCamera);
    schema.Optional("cameraTransform4x3", cameraTransform4x3);
    schema.Optional("cameraTransform37x18", cameraTransform37x18);
    schema.Optional("cameraTransform16x9", cameraTransform16x9);
    schema.Optional("cameraTransform3x2", cameraTransform3x2);
}

}  // namespace game
