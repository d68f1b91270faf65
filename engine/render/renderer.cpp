/*
 * Keeps enabled renderers in a roster, tests whether they are in view, and raises the visibility
 * and after-render events. Disabling a renderer raises nothing at once: it only queues a handle,
 * which the next RunRenderNotices takes up along with the renderers that have listeners.
 */
#include "engine/render/renderer.h"

#include "engine/core/roster.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

long renderers_made = 0;

// Switched off while in view, and still to be told.
std::vector<Handle<Renderer>>& Vanished() {
    static std::vector<Handle<Renderer>> vanished;
    return vanished;
}

}  // namespace

Renderer::Renderer() : creation_order_(++renderers_made) {}

bool Renderer::IsShownBy(const Camera&) const {
    return true;
}

bool Renderer::IsVisible() const {
    // This is how a renderer queued by OnDisable comes to count as invisible, unless it is running
    // again by then.
    if (!IsRunning()) return false;
    const Rect bounds = Bounds();
    if (IsOverlay()) return bounds.Overlaps(Screen::Bounds());
    return std::ranges::any_of(Roster<Camera>::All(), [&](const Camera* camera) {
        return IsShownBy(*camera) && camera->View().Overlaps(bounds);
    });
}

void Renderer::Describe(Schema& schema) {
    schema.Optional("order", order);
    schema.Optional("became_invisible", became_invisible);
}

void Renderer::OnEnable() {
    Roster<Renderer>::Join(*this);
}

void Renderer::OnDisable() {
    Roster<Renderer>::Leave(*this);
    if (was_visible_) Vanished().push_back(this);
}

void RunRenderNotices() {
    // Only renderers that somebody listens to are measured.
    auto watched = std::exchange(Vanished(), {});
    for (Renderer* renderer : Roster<Renderer>::All()) {
        if (renderer->became_invisible.HasListeners()) watched.push_back(renderer);
    }
    for (const auto& renderer : watched) {
        // A handle goes empty if its renderer is destroyed first, perhaps by an earlier listener.
        if (!renderer) continue;
        const bool visible = renderer->IsVisible();
        // The new state is stored before the event and the old one tested, so a renderer listed
        // twice is told once.
        if (std::exchange(renderer->was_visible_, visible) && !visible) renderer->became_invisible();
    }
    for (Camera* camera : Camera::All()) {
        if (camera->IsRunning()) camera->after_render();
    }
}

}  // namespace engine
