#pragma once

#include <array>

#include "engine/render/camera.h"
#include "game/core/aspect_rungs.h"
#include "game/game.h"

// Two ways of fitting a camera to the screen's shape. Both act once, when their object is created.
namespace game {

// A camera's size from its rungs of aspect; a screen narrower than all of them is logged and takes the
// 4:3 size. The shared rule of the game's camera size controllers.
float CameraSizeFor(float aspect, std::span<const AspectRung<float>> rungs, float size4x3);
// A size for the game's cameras, half the visible height in units: from a toy's to a town's, for a
// picture that a child can play.
inline constexpr Range kViewSize{1, 100};

// By bands of aspect ratios.
class CameraSizeController final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    float SizeFor(float aspect) const;

    Handle<Camera> gameCamera;
    // A size refused by its range leaves the usual one, which plays.
    float cameraSize4x3 = Camera::kUsualSize;  // also for 16:10 and 5:3
    float cameraSize37x18 = Camera::kUsualSize;
    float cameraSize16x9 = Camera::kUsualSize;
    float cameraSize3x2 = Camera::kUsualSize;
    float cameraSize5x3 = Camera::kUsualSize;  // not used
};

NAMED_ENUM(Resolution, _16x9, _16x10, _4x3, _18x9, _37x18, _20x9, _205x9, _21x9);

struct ResolutionSettings {
    Resolution m_Resolution = Resolution::_16x9;
    float m_OrthographicSize = Camera::kUsualSize;

    void Describe(Schema& schema);
};

// By a table of exact aspect ratios, for the camera on its own object. Any other screen counts as 16:9.
class CameraSizeScript final : public Component {
public:
    // The screen's own entry. The camera of a 37:18 or 21:9 screen has the next narrower one's size.
    float GetOrthographicSize() const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void Config();
    float SizeOf(Resolution resolution) const;

    std::array<ResolutionSettings, 8> m_ResolutionSetting;  // in the order of Resolution
    Handle<Camera> m_MainCamera;
};

// Camera places by screen shape; no code reads them.
class CameraTransformPosition final : public Component {
public:
    void Describe(Schema& schema) override;

    Handle<Camera> gameCamera;
    Vec3 cameraTransform4x3{0}, cameraTransform37x18{0}, cameraTransform16x9{0}, cameraTransform3x2{0};
};

}  // namespace game
