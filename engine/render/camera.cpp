/*
 * Finds the cameras in use and converts between world units and screen pixels. Enabled cameras
 * join a roster and leave it when disabled; Main and All read it through Available. The
 * conversions all rest on `size` and the current screen size, so they follow a resize at once.
 */
#include "engine/render/camera.h"

#include "engine/core/roster.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// A new scene's creation hooks run before any of its cameras is enabled, and they need one too.
std::vector<Camera*> Available() {
    if (!Roster<Camera>::All().empty()) return Roster<Camera>::All();
    auto cameras = World::FindAll<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsEnabled(); });
    return cameras;
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : Available()) {
        if (camera->Owner().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    auto cameras = Available();
    // Stable, so cameras of equal depth keep their order.
    if (cameras.size() > 1) std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Rect Camera::View() const {
    return Rect::Around(Owner().Position(), Vec2(Aspect(), 1) * (2 * size));
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

float Camera::PixelsPerUnit() const {
    // `size` must not be zero. With 5.4 and a screen 1080 pixels high this is 1080 / 10.8 = 100.
    return Screen::Size().y / (2 * size);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return Vec2(Owner().Position()) + (screen - Screen::Size() / 2.0f) / PixelsPerUnit();
}

// The inverse of ScreenToWorld: the camera's own position lands in the middle of the screen.
Vec2 Camera::WorldToScreen(Vec2 world) const {
    return (world - Vec2(Owner().Position())) * PixelsPerUnit() + Screen::Size() / 2.0f;
}

void Camera::Describe(Schema& schema) {
    schema.Optional("size", size, kExtent);
    schema.Optional("depth", depth);
    schema.Optional("clear", clear);
    schema.Optional("background", background);
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

}  // namespace engine
