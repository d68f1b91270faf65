/*
 * Turns the live renderers and cameras into draw lists: one view for each camera that is seen,
 * then one for the overlays. Both recordings order the renderers by creation, let Viewers choose
 * the cameras and the background, and run RecordView for each viewer. Throughout, a null camera
 * stands for the overlays. RecordOver differs only in the views it skips and in the filter it
 * passes.
 */
#include "engine/render/picture.h"

#include "engine/core/roster.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

bool Shows(const Renderer& renderer, const Camera* camera) {
    // IsShownBy is asked only when there is a camera to pass, and an overlay is refused by every
    // real one.
    return renderer.IsOverlay() ? !camera : camera && renderer.IsShownBy(*camera);
}

// What one camera shows; with none, the overlays.
template <class Wanted>
Picture::View RecordView(const std::vector<Renderer*>& renderers, const Camera* camera, Vec2 pixels,
                         Wanted wanted) {
    Picture::View view{camera ? camera->View() : Screen::Bounds(), {}};
    Painter painter(view.list, view.area, pixels);
    for (Renderer* renderer : renderers) {
        if (!Shows(*renderer, camera) || !wanted(*renderer)) continue;
        // Overlays have no depth, so they all pass 0 and fall back on the later tie-breaks.
        painter.Begin(renderer->order, camera ? renderer->Owner().Position().z : 0, &renderer->Owner());
        Guarded([&] { renderer->Draw(painter); });
    }
    return view;
}

// The cameras whose pictures are seen, in the order of drawing, then none for the overlays.
std::vector<const Camera*> Viewers(std::optional<Color>& background) {
    auto cameras = Camera::All();
    // Whatever is drawn before the last clearing camera would never be seen.
    const auto last_clearing = std::ranges::find_if(cameras.rbegin(), cameras.rend(), &Camera::clear);
    if (last_clearing != cameras.rend()) {
        background = (*last_clearing)->background;
        // base() points one past the camera found, so prev steps back onto it and the erase spares
        // it. With A, B, C where A and B clear, the search from the back stops at B and only A
        // goes.
        cameras.erase(cameras.begin(), std::prev(last_clearing.base()));
    }
    std::vector<const Camera*> viewers;
    for (const Camera* camera : cameras) {
        // Sizes are tested after the clearing step, so a clearing camera of size 0 still sets the
        // background and drops the earlier ones, though it gets no view.
        if (camera->size > 0) viewers.push_back(camera);
    }
    viewers.push_back(nullptr);
    return viewers;
}

std::vector<Renderer*> InOrderOfMaking() {
    auto renderers = Roster<Renderer>::All();
    // Each renderer takes a new number when constructed, so there are no ties and the order does
    // not depend on the roster's.
    std::ranges::sort(renderers, {}, &Renderer::CreationOrder);
    return renderers;
}

}  // namespace

Picture Picture::Record(Vec2 pixels) {
    Picture picture;
    const auto renderers = InOrderOfMaking();
    for (const Camera* camera : Viewers(picture.background)) {
        picture.views.push_back(RecordView(renderers, camera, pixels, [](const Renderer&) { return true; }));
    }
    return picture;
}

Picture Picture::RecordOver(const Renderer& below, Vec2 pixels) {
    Picture picture;
    const auto renderers = InOrderOfMaking();
    bool above = false;
    for (const Camera* camera : Viewers(picture.background)) {
        if (!above && !Shows(below, camera)) continue;
        picture.views.push_back(RecordView(renderers, camera, pixels, [&](const Renderer& renderer) {
            // Ranges count, not single orders: if `below` has a lowest order of 2, a renderer
            // spanning 0 to 3 stays and one spanning 0 to 1 is dropped.
            return above || &renderer == &below || renderer.HighestOrder() >= below.LowestOrder();
        }));
        // The filter reads `above` by reference while RecordView runs, so it may change only after
        // the first view is recorded.
        above = true;
    }
    return picture;
}

}  // namespace engine
