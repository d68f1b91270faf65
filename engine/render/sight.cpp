#include "engine/render/sight.h"

#include "engine/render/screen.h"

namespace engine {
namespace {

using Piece = DrawList::Piece;

// Points tried along each side of a piece.
constexpr int kSamples = 10;

// From the view's coordinates to the screen's, which every view fills from -1 to 1.
Rect OnTheScreen(const Piece& piece, const Rect& area) {
    const Vec2 center = area.Center(), half = area.Size() / 2.0f;
    return {(piece.bounds.min - center) / half, (piece.bounds.max - center) / half};
}

// Where a point lies on a piece: the place on its texture, or none off the piece.
std::optional<Vec2> PlaceOn(const DrawList& list, const Piece& piece, Vec2 point) {
    for (int first = piece.first; first < piece.first + piece.count; first += 3) {
        const Vertex &a = list.vertices[first], &b = list.vertices[first + 1], &c = list.vertices[first + 2];
        const Vec2 ab = b.position - a.position, ac = c.position - a.position, ap = point - a.position;
        const float area = ab.x * ac.y - ab.y * ac.x;
        if (area == 0) continue;
        const float u = (ap.x * ac.y - ap.y * ac.x) / area, v = (ab.x * ap.y - ab.y * ap.x) / area;
        if (u >= 0 && v >= 0 && u + v <= 1) return a.uv + (b.uv - a.uv) * u + (c.uv - a.uv) * v;
    }
    return std::nullopt;
}

float AlphaAt(const Texture& texture, Vec2 uv) {
    const glm::ivec2 texel = glm::floor(uv * texture.Size());
    const Image& image = texture.Read();
    return image.At(std::clamp(texel.x, 0, image.width - 1), std::clamp(texel.y, 0, image.height - 1)).a /
           255.0f;
}

// How opaque a piece is at a point of the screen, as its shader draws it.
float OpacityAt(const DrawList& list, const Piece& piece, Vec2 point) {
    const auto uv = PlaceOn(list, piece, point);
    if (!uv) return 0;
    float alpha = list.vertices[piece.first].color.a / 255.0f;
    const Surface& surface = piece.surface;
    if (surface.texture) alpha *= AlphaAt(*surface.texture, *uv);
    if (surface.mask &&
        AlphaAt(*surface.mask, (*uv - surface.masked_uv.min) / surface.masked_uv.Size()) > 0) {
        alpha = 0;  // erased
    }
    return alpha;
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
    const Rect screen{Vec2(-1), Vec2(1)};
    float best = 0;
    for (auto view = picture_.views.begin(); view != picture_.views.end(); ++view) {
        int shape = 0, shown = 0;
        const auto& pieces = view->list.pieces;
        for (auto own = pieces.begin(); own != pieces.end(); ++own) {
            if (own->drawn != &drawn || own->surface.texture != sprite.texture) continue;
            const Rect bounds = OnTheScreen(*own, view->area);
            // Whatever is drawn after it and may lie over it.
            std::vector<Cover> covers;
            for (auto later = view; later != picture_.views.end(); ++later) {
                const auto& list = later->list;
                for (auto piece = later == view ? std::next(own) : list.pieces.begin();
                     piece != list.pieces.end(); ++piece) {
                    if (OnTheScreen(*piece, later->area).Overlaps(bounds)) covers.push_back({&list, &*piece});
                }
            }
            const Texture& texture = *sprite.texture;
            const Rect texels{sprite.rect.min / texture.Size(), sprite.rect.max / texture.Size()};
            for (int row = 0; row < kSamples; ++row) {
                for (int column = 0; column < kSamples; ++column) {
                    const Vec2 point =
                        bounds.min + bounds.Size() * (Vec2(column, row) + 0.5f) / float(kSamples);
                    const auto uv = PlaceOn(view->list, *own, point);
                    if (!uv || !texels.Contains(*uv)) continue;
                    const float own_alpha = AlphaAt(texture, *uv);
                    if (own_alpha < 0.5f) continue;
                    ++shape;
                    if (!screen.Contains(point)) continue;
                    float alpha = own_alpha * view->list.vertices[own->first].color.a / 255.0f;
                    for (const Cover& cover : covers)
                        alpha *= 1 - OpacityAt(*cover.list, *cover.piece, point);
                    if (alpha >= opacity) ++shown;
                }
            }
        }
        if (shape > 0) best = std::max(best, float(shown) / float(shape));
    }
    return best;
}

}  // namespace engine
