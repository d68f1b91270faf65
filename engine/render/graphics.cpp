#include "engine/render/graphics.h"

#include <stdexcept>

#include "engine/core/roster.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine::Graphics {
namespace {

std::unique_ptr<GlDevice> device;
Handle<Scene> drawn_scene;

// What one camera shows; with none, the overlays.
DrawList Record(const std::vector<Renderer*>& renderers, const Camera* camera, Vec2 pixels) {
    DrawList list;
    Painter painter(list, camera ? camera->View() : Screen::Bounds(), pixels);
    for (Renderer* renderer : renderers) {
        const bool shown = renderer->IsOverlay() ? !camera : camera && renderer->IsShownBy(*camera);
        if (!shown) continue;
        painter.Begin(renderer->order, camera ? renderer->Owner().Position().z : 0);
        Guarded([&] { renderer->Draw(painter); });
    }
    return list;
}

void DrawWorld(GlDevice::Target target, glm::ivec2 size, const Rect& viewport) {
    auto renderers = Roster<Renderer>::All();
    std::ranges::sort(renderers, {}, &Renderer::CreationOrder);

    // Whatever is drawn before the last clearing camera would never be seen.
    auto cameras = Camera::All();
    const auto last_clearing = std::ranges::find_if(cameras.rbegin(), cameras.rend(), &Camera::clear);
    const bool clears = last_clearing != cameras.rend();
    if (clears) cameras.erase(cameras.begin(), std::prev(last_clearing.base()));

    std::vector<DrawList> views;
    for (const Camera* camera : cameras) {
        if (camera->size > 0) views.push_back(Record(renderers, camera, viewport.Size()));
    }
    views.push_back(Record(renderers, nullptr, viewport.Size()));

    if (drawn_scene != &World::ActiveScene()) device->DropPages();
    drawn_scene = &World::ActiveScene();
    device->BeginPicture(target, size, viewport);
    if (clears) device->Clear(cameras.front()->background);
    for (DrawList& view : views) device->Draw(std::move(view));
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
    DrawOffscreenAt(glm::max(glm::round(Screen::Size() * scale), 1.0f));
    return device->ReadOffscreen();
}

int DrawCalls() {
    return device ? device->DrawCalls() : 0;
}

}  // namespace engine::Graphics
