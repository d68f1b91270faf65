#include "game/tutorial/glove_room.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace game::GloveRoom {
namespace {

constexpr float kGloveRoom = 0.3f;  // screen heights beside the fingertip that the glove takes

}  // namespace

void MirrorToRoom(Object& hand, const Renderer& glove, Vec2 from, Vec2 to) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const auto across = [&](Vec2 world) { return camera->WorldToScreen(world).x; };
    const bool lies_right = across(glove.Bounds().Center()) > across(glove.Owner().Position());
    const float right = static_cast<float>(Screen::Width()) - std::max(across(from), across(to));
    const float left = std::min(across(from), across(to));
    const float room = kGloveRoom * static_cast<float>(Screen::Height());
    if ((lies_right ? right : left) >= room || (lies_right ? right >= left : left >= right)) return;
    // Mirrored across, and turned the other way, the picture is the same glove seen in a mirror.
    hand.SetLocalScale(hand.LocalScale() * Vec2(-1, 1));
    hand.SetLocalAngle(-hand.LocalAngle());
}

}  // namespace game::GloveRoom
