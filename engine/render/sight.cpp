#include "engine/render/sight.h"

#include "engine/render/screen.h"

namespace engine {
namespace {

using Piece = DrawList::Piece;

// Points tried along each side of a piece.
constexpr int kSamples = 10;

// From the view's coordinates to the screen's, which every view fills from -1 to 1.
Rect OnTheScreen(const Rect& bounds, const Rect& area) {
    const Vec2 center = area.Center(), half = area.Size() / 2.0f;
    return {(bounds.min - center) / half, (bounds.max - center) / half};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Where a point lies on the plane of a triangle, as weights of its second and third corners.
std::optional<Vec2> Weights(const Vertex& a, const Vertex& b, const Vertex& c, Vec2 point) {
    const Vec2 ab = b.position - a.position, ac = c.position - a.position, ap = point - a.position;
    const float area = Cross(ab, ac);
    if (area == 0) return std::nullopt;
    return Vec2(Cross(ap, ac), Cross(ab, ap)) / area;
}

Vec2 TextureAt(const Vertex& a, const Vertex& b, const Vertex& c, Vec2 weights) {
    return a.uv + (b.uv - a.uv) * weights.x + (c.uv - a.uv) * weights.y;
}

// Where a point of the screen lies on a piece: the place on its texture, or none off the piece.
std::optional<Vec2> PlaceOn(const DrawList& list, const Piece& piece, Vec2 point) {
    for (int first = piece.first; first < piece.first + piece.count; first += 3) {
        const Vertex &a = list.vertices[first], &b = list.vertices[first + 1], &c = list.vertices[first + 2];
        const auto w = Weights(a, b, c, point);
        if (w && w->x >= 0 && w->y >= 0 && w->x + w->y <= 1) return TextureAt(a, b, c, *w);
    }
    return std::nullopt;
}

// The same beyond the piece's edges: where its texture would lie had no clip cut it.
std::optional<Vec2> PlaceBeyond(const DrawList& list, const Piece& piece, Vec2 point) {
    const Vertex &a = list.vertices[piece.first], &b = list.vertices[piece.first + 1],
                 &c = list.vertices[piece.first + 2];
    const auto w = Weights(a, b, c, point);
    if (!w) return std::nullopt;
    return TextureAt(a, b, c, *w);
}

float AlphaAt(const Texture& texture, Vec2 uv) {
    const glm::ivec2 texel = glm::floor(uv * texture.Size());
    const Image& image = texture.Read();
    return image.At(std::clamp(texel.x, 0, image.width - 1), std::clamp(texel.y, 0, image.height - 1)).a /
           255.0f;
}

float TintAlpha(const DrawList& list, const Piece& piece) {
    return list.vertices[piece.first].color.a / 255.0f;  // one tint to a piece
}

// How opaque a piece is at a point of the screen, as its shader draws it.
float OpacityAt(const DrawList& list, const Piece& piece, Vec2 point) {
    const auto uv = PlaceOn(list, piece, point);
    if (!uv) return 0;
    float alpha = TintAlpha(list, piece);
    const Surface& surface = piece.surface;
    if (surface.texture) alpha *= AlphaAt(*surface.texture, *uv);
    if (surface.mask &&
        AlphaAt(*surface.mask, (*uv - surface.masked_uv.min) / surface.masked_uv.Size()) > 0) {
        alpha = 0;  // erased
    }
    return alpha;
}

// Where the sprite's pivot lies on the screen, and how many pixels a texel spans, through a piece's
// first triangle.
void Placement(const DrawList& list, const Piece& piece, const Sprite& sprite, Sight::Glimpse& glimpse) {
    const Vertex &a = list.vertices[piece.first], &b = list.vertices[piece.first + 1],
                 &c = list.vertices[piece.first + 2];
    const Vec2 size = sprite.texture->Size();
    const Vec2 ta = a.uv * size, tb = b.uv * size, tc = c.uv * size;
    const auto pixel = [](Vec2 position) { return (position + 1.0f) / 2.0f * Screen::Size(); };
    const Vec2 pa = pixel(a.position), pb = pixel(b.position), pc = pixel(c.position);
    const float texel_area = Cross(tb - ta, tc - ta);
    if (texel_area == 0) return;
    glimpse.pixels_per_texel = std::sqrt(std::abs(Cross(pb - pa, pc - pa) / texel_area));
    const Vec2 to = sprite.rect.min + sprite.pivot - ta;
    const Vec2 w = Vec2(Cross(to, tc - ta), Cross(tb - ta, to)) / texel_area;
    glimpse.pivot = pa + (pb - pa) * w.x + (pc - pa) * w.y;
}

struct Cover {
    const DrawList* list;
    const Piece* piece;
};

}  // namespace

Sight::Sight(const Renderer& renderer) : picture_(Picture::RecordOver(renderer, Screen::Size())) {
    for (Picture::View& view : picture_.views) view.list.Sort();
}

float Sight::ShareShown(const Object& drawn, const Sprite& sprite, float opacity) const {
    return Look(drawn, sprite, opacity).shown;
}

Sight::Glimpse Sight::Look(const Object& drawn, const Sprite& sprite, float opacity) const {
    const Rect screen{Vec2(-1), Vec2(1)};
    const Texture& texture = *sprite.texture;
    const Rect texels{sprite.rect.min / texture.Size(), sprite.rect.max / texture.Size()};
    Glimpse best;
    bool chosen = false;
    for (auto view = picture_.views.begin(); view != picture_.views.end(); ++view) {
        const DrawList& list = view->list;
        int shape = 0, shown = 0, inside = 0;
        const Piece* first = nullptr;
        for (auto own = list.pieces.begin(); own != list.pieces.end(); ++own) {
            if (own->drawn != &drawn || own->surface.texture != sprite.texture) continue;
            if (!first) first = &*own;
            const Rect bounds = OnTheScreen(own->bounds, view->area);
            // Whatever is drawn after it and may lie over it.
            std::vector<Cover> covers;
            for (auto later = view; later != picture_.views.end(); ++later) {
                for (auto piece = later == view ? std::next(own) : later->list.pieces.begin();
                     piece != later->list.pieces.end(); ++piece) {
                    if (OnTheScreen(piece->bounds, later->area).Overlaps(bounds)) {
                        covers.push_back({&later->list, &*piece});
                    }
                }
            }
            // Its whole shape counts, the part that a clip cuts away too.
            const Rect whole = OnTheScreen(own->unclipped, view->area);
            const float tint = TintAlpha(list, *own);
            for (int row = 0; row < kSamples; ++row) {
                for (int column = 0; column < kSamples; ++column) {
                    const Vec2 point =
                        whole.min + whole.Size() * (Vec2(column, row) + 0.5f) / float(kSamples);
                    const auto uv = PlaceBeyond(list, *own, point);
                    if (!uv || !texels.Contains(*uv)) continue;
                    const float own_alpha = AlphaAt(texture, *uv);
                    if (own_alpha < 0.5f) continue;
                    ++shape;
                    if (!screen.Contains(point)) continue;
                    ++inside;
                    if (!PlaceOn(list, *own, point)) continue;
                    float alpha = own_alpha * tint;
                    for (const Cover& cover : covers)
                        alpha *= 1 - OpacityAt(*cover.list, *cover.piece, point);
                    if (alpha >= opacity) ++shown;
                }
            }
        }
        const float share = shape > 0 ? float(shown) / float(shape) : 0;
        if (shape == 0 || (chosen && share <= best.shown)) continue;
        chosen = true;
        best = {share, float(inside) / float(shape), {}, 0};
        Placement(list, *first, sprite, best);
    }
    return best;
}

}  // namespace engine
