/*
 * Records the active scene as a picture and has one shared device draw it, either into the window
 * or out of sight. The device is made on first use and belongs to the context that was current
 * then, so it must be released before that context goes. A later draw makes a new one.
 */
#include "engine/render/graphics.h"

#include <stdexcept>

#include "engine/core/world.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"

namespace engine::Graphics {
namespace {

std::unique_ptr<GlDevice> device;
Handle<Scene> drawn_scene;

void DrawWorld(GlDevice::Target target, glm::ivec2 size, const Rect& viewport) {
    Picture picture = Picture::Record(viewport.Size());
    // Pages kept for the previous scene are dropped before the new scene's first picture.
    if (drawn_scene != &World::ActiveScene()) device->DropPages();
    drawn_scene = &World::ActiveScene();
    device->BeginPicture(target, size, viewport);
    if (picture.background) device->Clear(*picture.background);
    for (Picture::View& view : picture.views) device->Draw(std::move(view.list));
}

void DrawOffscreenAt(Vec2 pixels) {
    if (!UseOffscreenContext()) throw std::runtime_error("cannot make an OpenGL ES 3 context for pictures");
    DrawWorld(GlDevice::Target::Offscreen, pixels, {Vec2(0), pixels});
}

}  // namespace

void UseCurrentContext() {
    device = std::make_unique<GlDevice>();
}

bool UseOffscreenContext() {
    // A device that already exists is kept, so a capture during a windowed run uses the window's
    // context.
    if (!device && MakeOffscreenContextCurrent()) UseCurrentContext();
    return device != nullptr;
}

void ReleaseContext() {
    device = nullptr;
}

void DrawFrame(int window_width, int window_height) {
    if (!device) UseCurrentContext();
    const Rect viewport = Screen::PlaceInWindow(Vec2(window_width, window_height));
    DrawWorld(GlDevice::Target::Window, {window_width, window_height}, viewport);
}

void DrawOffscreen() {
    DrawOffscreenAt(Screen::Size());
    device->Finish();
}

Image Capture(float scale) {
    // At least one pixel each way, however small the scale.
    DrawOffscreenAt(glm::max(glm::round(Screen::Size() * scale), 1.0f));
    return device->ReadOffscreen();
}

int DrawCalls() {
    return device ? device->DrawCalls() : 0;
}

}  // namespace engine::Graphics
