#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace engine {

class Object;

struct Vertex {
    Vec2 position;  // the view runs from -1 to 1
    Vec2 uv;
    Texel color;  // premultiplied
};

// What all triangles of one draw call share.
struct Surface {
    TextureRef texture;  // none: plain colour
    TextureRef mask;
    Rect masked_uv;  // the part of the texture that the mask covers

    bool operator==(const Surface&) const = default;
};

// The triangles of one view, as the Painter records them.
struct DrawList {
    struct Piece {
        int order;
        float depth;
        Surface surface;
        Rect bounds;
        int halvings;  // how often its texels must be halved to be at most two to a pixel
        int first, count;
        const Object* drawn;  // whose renderer or interface graphic drew it
        Rect unclipped;       // the bounds before a clip cut it
    };
    struct Batch {
        Surface surface;
        bool shrunk = false;  // it needs mipmaps
        int first = 0, count = 0;
    };

    // Into the order of drawing; the vertices stay where they are.
    void Sort();
    // Sorts the pieces, rearranges the vertices to match, and returns one batch per draw call.
    std::vector<Batch> SortIntoBatches();

    std::vector<Piece> pieces;
    std::vector<Vertex> vertices;
};

}  // namespace engine
