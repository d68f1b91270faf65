/*
 * Holds the logical screen's size, from which bounds, aspect and window placement are worked out
 * afresh on each call. SetSize refuses anything below 1, so the divisions by the size never meet a
 * zero.
 */
#include "engine/render/screen.h"

#include "engine/core/errors.h"

namespace engine::Screen {
namespace {

int screen_width = 1280;
int screen_height = 720;

}  // namespace

int Width() {
    return screen_width;
}

int Height() {
    return screen_height;
}

Vec2 Size() {
    return Vec2(screen_width, screen_height);
}

Rect Bounds() {
    return {Vec2(0), Size()};
}

float Aspect() {
    return Size().x / Size().y;
}

void SetSize(int width, int height) {
    if (width <= 0 || height <= 0) throw ArgumentException("The screen needs a positive size.");
    screen_width = width;
    screen_height = height;
}

Rect PlaceInWindow(Vec2 window_size) {
    const Vec2 room = window_size / Size();
    // The smaller ratio lets the whole screen fit: 1280x720 in a 1920x1200 window has room for 1.5
    // and 1.67, so it becomes 1920x1080 with its corner at (0, 60).
    const Vec2 size = glm::round(Size() * std::min(room.x, room.y));
    const Vec2 corner = glm::floor((window_size - size) / 2.0f);
    return {corner, corner + size};
}

}  // namespace engine::Screen
