#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Renderer;

// What the screen shows, as the renderers would draw it now: each view that is drawn, in that order.
struct Picture {
    struct View {
        Rect area;  // of the world, or for the overlays of the screen, that fills the screen
        DrawList list;
    };

    // For `pixels` on the screen. Views that a later camera clears away are left out.
    static Picture Record(Vec2 pixels);
    // Only what could be drawn over the pictures of `below`: nothing in the views before the first
    // that shows it, in that one only the renderers that reach its lowest order, and all after it.
    static Picture RecordOver(const Renderer& below, Vec2 pixels);

    std::optional<Color> background;  // where a camera clears
    std::vector<View> views;          // the cameras', then the overlays'
};

}  // namespace engine
