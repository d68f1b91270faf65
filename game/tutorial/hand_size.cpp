#include "game/tutorial/hand_size.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace game {
namespace {

// Pictures are drawn at 100 pixels a unit for a screen 1080 pixels high.
constexpr float kArtPixelsPerUnit = 100;
constexpr float kArtScreenHeight = 1080;

float Magnitude(const Affine& transform) {
    return std::sqrt(std::abs(transform.Determinant()));
}

// Screen pixels that a unit of the world covers where the hand is; none while no camera shows it. A
// canvas, too, lies in the world.
std::optional<float> PixelsPerUnit(const Object& hand) {
    const Camera* viewer = nullptr;
    for (const Camera* camera : Camera::All()) {
        if (camera->View().Contains(Vec2(hand.Position()))) viewer = camera;  // the last drawn is on top
    }
    if (!viewer) viewer = Camera::Main();
    if (!viewer) return std::nullopt;
    return viewer->PixelsPerUnit();
}

}  // namespace

void HandSize::OnLateUpdate() {
    const auto pixels_per_unit = PixelsPerUnit(Owner());
    const Object* parent = Owner().Parent();
    const float parents = parent ? Magnitude(parent->LocalToWorld()) : 1;
    if (!pixels_per_unit || *pixels_per_unit <= 0 || parents <= 0) return;
    const float world =
        kArtPixelsPerUnit * static_cast<float>(Screen::Height()) / (kArtScreenHeight * *pixels_per_unit);
    const Vec2 own = Owner().LocalScale();
    const Vec2 sign{own.x < 0 ? -1.f : 1.f, own.y < 0 ? -1.f : 1.f};
    Owner().SetLocalScale(sign * (world / parents));
}

}  // namespace game
