/*
 * Turns sprites, fills and text into coloured triangles in a draw list. Each drawing method works
 * out rectangles or wedges in local coordinates, paired with the texels they show, and hands them
 * to Submit. Submit applies the current transform, clips in world coordinates, drops what cannot
 * be seen, and appends one piece together with its vertices. Order, depth, transform, clip and
 * mask are state that Submit reads at that moment, so they must be set before the drawing call
 * they are meant for.
 */
#include "engine/render/painter.h"

#include "engine/render/draw_list.h"
#include "engine/render/glyph_atlas.h"

namespace engine {
namespace {

constexpr int kMostHalvings = 3;

const TextureRef& TextureOf(const Sprite* sprite) {
    static const TextureRef none;
    return sprite ? sprite->texture : none;
}

// To the middle of the outermost texels: a stretched edge must not blend with what lies beside it.
Rect InnerTexels(const Sprite* sprite) {
    // Texels 10 to 20 become 10.5 to 19.5.
    return sprite ? Rect{sprite->rect.min + 0.5f, sprite->rect.max - 0.5f} : Rect{};
}

Rect PartOf(const Rect& whole, const Rect& fraction) {
    return {whole.min + whole.Size() * fraction.min, whole.min + whole.Size() * fraction.max};
}

// The four edges of three slices.
std::array<float, 4> SliceEdges(float min, float max, float first_border, float last_border) {
    const float borders = first_border + last_border;
    // Borders too wide for the room shrink in proportion, so the edges meet instead of crossing.
    // Borders 15 and 5 in a length of 10 are halved, giving 0, 7.5, 7.5, 10. Without borders there
    // is nothing to divide by.
    const float squeeze = borders > 0 ? std::clamp((max - min) / borders, 0.0f, 1.0f) : 1;
    return {min, min + first_border * squeeze, max - last_border * squeeze, max};
}

Rect StraightFill(const Fill& fill) {
    // The method alone picks the axis; the origin only picks the end. A quarter from the right
    // covers x from 0.75 to 1.
    const int axis = fill.method == Fill::Method::horizontal ? 0 : 1;
    Rect part{Vec2(0), Vec2(1)};
    if (fill.origin == Fill::Origin::right || fill.origin == Fill::Origin::top) {
        part.min[axis] = 1 - fill.amount;
    } else {
        part.max[axis] = fill.amount;
    }
    return part;
}

// Where the sweep meets the edge of the unit square, after that many degrees.
Vec2 SweepPoint(const Fill& fill, float degrees) {
    // In the order of Fill::Origin, so the two must change together. Subtracting the degrees makes
    // the sweep clockwise.
    constexpr float kStartAngles[] = {180, 0, 270, 90};
    const Vec2 ray = Rotated({1, 0}, kStartAngles[int(fill.origin)] - degrees);
    // Dividing by the longer component pushes the ray out to the square: from the top, 45 degrees
    // ends at the corner (1, 1).
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

// Twice the signed area of the triangle that the two vectors span.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

// Convex. A quad gains at most one corner from each side of a clip rectangle.
struct Painter::Polygon {
    struct Corner {
        Vec2 position, texel;
    };

    std::span<Corner> Corners() { return {corners, std::size_t(count)}; }
    void Add(Corner corner) {
        if (count < int(std::size(corners))) corners[count++] = corner;
    }

    Rect Bounds() {
        Rect bounds{corners[0].position, corners[0].position};
        for (const Corner& corner : Corners()) bounds = bounds.United({corner.position, corner.position});
        return bounds;
    }

    // Keeps the part on the side of `edge` that `sign` points to.
    void Cut(int axis, float edge, float sign) {
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const Corner &from = corners[i], &to = corners[(i + 1) % count];
            const float from_inside = (from.position[axis] - edge) * sign;
            const float to_inside = (to.position[axis] - edge) * sign;
            if (from_inside >= 0) kept.Add(from);
            // No crossing if both ends are on one side. A corner exactly on the edge counts as
            // inside and is not added twice.
            if (from_inside * to_inside >= 0) continue;
            // The signs differ here, so the divisor is not zero. From 3 inside to 1 outside gives
            // 0.75. Texels use the same fraction, which keeps the picture in place under the cut.
            const float t = from_inside / (from_inside - to_inside);
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.texel, to.texel, t)});
        }
        *this = kept;
    }

    void ClipTo(const Rect& clip) {
        for (const int axis : {0, 1}) {
            Cut(axis, clip.min[axis], 1);
            Cut(axis, clip.max[axis], -1);
        }
    }

    // How often the picture can be halved and still have about a texel for each pixel. The first
    // three corners are enough, because the mapping is the same all over the polygon. The limits
    // on the ratio of areas are 4, 16 and 64: 100 by 100 texels on 20 by 20 pixels is 25, so two
    // halvings. Signs are dropped since wedges and mirrored shapes wind the other way.
    int Halvings(Vec2 pixels_per_unit) const {
        const auto& [a, b, c] = std::tie(corners[0], corners[1], corners[2]);
        const float texels = Cross(b.texel - a.texel, c.texel - a.texel);
        const float pixels =
            Cross(b.position - a.position, c.position - a.position) * pixels_per_unit.x * pixels_per_unit.y;
        int halvings = 0;
        while (halvings < kMostHalvings && std::abs(texels) > std::abs(pixels) * float(4 << 2 * halvings))
            ++halvings;
        return halvings;
    }

    Corner corners[8];
    int count = 0;
};

Painter::Painter(DrawList& list, const Rect& view, Vec2 target_size)
    : list_(list), view_(view), pixels_per_unit_(target_size / view.Size()) {}

void Painter::Begin(int order, float depth, const Object* drawn) {
    base_order_ = order_ = order;
    depth_ = depth;
    drawn_ = drawn;
    transform_ = {};
    clip_.reset();
}

void Painter::SetOrderOffset(int offset) {
    // Counted from the renderer's own order, so offsets replace each other and do not add up.
    order_ = base_order_ + offset;
}

void Painter::Draw(const Sprite& sprite, Color color) {
    DrawPart(sprite.texture, sprite.Bounds(), sprite.rect, color);
}

void Painter::DrawStretched(const Sprite* sprite, const Rect& rect, Color color) {
    DrawPart(TextureOf(sprite), rect, InnerTexels(sprite), color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float unit) {
    const Borders& slice = sprite.slice;
    // The local length of one texel of the sprite.
    const float texel = unit / sprite.pixels_per_unit;
    // Squeezed alike on both axes, so that round corners stay round.
    const Vec2 borders = Vec2(slice.left + slice.right, slice.bottom + slice.top) * texel;
    // The lower bound of one texel keeps a sprite without borders from dividing by zero. With
    // borders of 20 + 20 both ways, a 20 by 100 rectangle has room for 0.5 and 2.5 of them, so all
    // four are drawn at half size.
    const Vec2 room = rect.Size() / glm::max(borders, Vec2(texel));
    const float scale = texel * std::clamp(std::min(room.x, room.y), 0.0f, 1.0f);

    const auto x = SliceEdges(rect.min.x, rect.max.x, slice.left * scale, slice.right * scale);
    const auto y = SliceEdges(rect.min.y, rect.max.y, slice.bottom * scale, slice.top * scale);
    const Rect texels = InnerTexels(&sprite);
    const auto u = SliceEdges(texels.min.x, texels.max.x, slice.left, slice.right);
    const auto v = SliceEdges(texels.min.y, texels.max.y, slice.bottom, slice.top);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // A border of zero, or a middle squeezed away, leaves an empty slice.
            if (x[i] >= x[i + 1] || y[j] >= y[j + 1]) continue;
            DrawPart(sprite.texture, {{x[i], y[j]}, {x[i + 1], y[j + 1]}},
                     {{u[i], v[j]}, {u[i + 1], v[j + 1]}}, color);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Color color, float unit) {
    const Vec2 tile = sprite.Size() * unit;
    const auto to_local = transform_.Inverse();
    if (!to_local || tile.x <= 0 || tile.y <= 0) return;

    // Only tiles that the view can reach are visited, so a huge rectangle costs no more than what
    // shows. With tiles of 10, a view from 25 to 47 takes columns 2, 3 and 4.
    const Rect seen = to_local->Bounds(view_);
    const glm::ivec2 first = glm::floor((glm::max(seen.min, rect.min) - rect.min) / tile);
    const glm::ivec2 end = glm::ceil((glm::min(seen.max, rect.max) - rect.min) / tile);
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Vec2 index(column, row);
            // The last tile is cut at the rectangle and shows the same fraction of its picture,
            // not a squashed whole.
            const Rect cell{rect.min + index * tile, glm::min(rect.min + (index + 1.0f) * tile, rect.max)};
            DrawPart(sprite.texture, cell, PartOf(InnerTexels(&sprite), {Vec2(0), cell.Size() / tile}),
                     color);
        }
    }
}

void Painter::DrawFilled(const Sprite* sprite, const Rect& rect, const Fill& fill, Color color) {
    if (fill.amount <= 0) return;
    if (fill.amount >= 1) return DrawStretched(sprite, rect, color);

    const Rect texels = InnerTexels(sprite);
    if (fill.method != Fill::Method::radial) {
        const Rect part = StraightFill(fill);
        return DrawPart(TextureOf(sprite), PartOf(rect, part), PartOf(texels, part), color);
    }
    constexpr float kWedge = 45;  // from the middle of a side to a corner
    const float sweep = fill.amount * 360;
    // Wedges end at each corner of the rectangle, so the outer side of each is straight. An amount
    // of 0.3 sweeps 108 degrees: two whole wedges and one of 18 degrees.
    for (int i = 0; i * kWedge < sweep; ++i) {
        Polygon wedge;
        for (const Vec2& at : {Vec2(0.5f), SweepPoint(fill, i * kWedge),
                               SweepPoint(fill, std::min((i + 1) * kWedge, sweep))}) {
            wedge.Add({rect.min + rect.Size() * at, texels.min + texels.Size() * at});
        }
        Submit(TextureOf(sprite), wedge, color);
    }
}

void Painter::DrawMasked(const Sprite& sprite, const TextureRef& mask, Color color) {
    mask_ = mask;
    masked_texels_ = sprite.rect;
    Draw(sprite, color);
    // Submit reads the mask for whatever is drawn, so it must not outlast this sprite.
    mask_ = nullptr;
}

void Painter::DrawText(const TextLayout& text, Color tint) {
    // All outlines go down before any letter, so none covers its neighbour's face. The outline
    // fades with the alpha of the letters.
    if (text.style.outline > 0) {
        const Color color = text.style.outline_color;
        DrawGlyphs(text, text.style.outline, color.WithAlpha(color.a * text.style.color.a) * tint);
    }
    DrawGlyphs(text, 0, text.style.color * tint);
}

void Painter::DrawGlyphs(const TextLayout& text, float outline, Color color) {
    const float em = text.style.size;
    const float scale = std::max(glm::length(transform_.x_axis), glm::length(transform_.y_axis));
    const float screen_pixels = em * scale * pixels_per_unit_.y;
    // This also keeps an em of zero from reaching the division below.
    if (color.a <= 0 || screen_pixels <= 0) return;
    for (const auto& [letter, pen] : text.glyphs) {
        const auto& glyph = GlyphAtlas::Get(*text.style.font, letter, screen_pixels, outline / em);
        if (!glyph.texture) continue;
        DrawPart(glyph.texture, {pen + glyph.place.min * em, pen + glyph.place.max * em}, glyph.texels,
                 color);
    }
}

// Corners run counter-clockwise from the bottom left, each with its own texel.
void Painter::DrawPart(const TextureRef& texture, const Rect& rect, const Rect& texels, Color color) {
    const Polygon quad{{{rect.min, texels.min},
                        {{rect.max.x, rect.min.y}, {texels.max.x, texels.min.y}},
                        {rect.max, texels.max},
                        {{rect.min.x, rect.max.y}, {texels.min.x, texels.max.y}}},
                       4};
    Submit(texture, quad, color);
}

void Painter::Submit(const TextureRef& texture, Polygon polygon, Color color) {
    const Texel tint = Texel::From(color).Premultiplied();
    if (tint.a == 0 || transform_.Determinant() == 0) return;
    for (auto& corner : polygon.Corners()) corner.position = transform_.Point(corner.position);
    // Measured before clipping, which may leave fewer than the three corners needed.
    const int halvings = polygon.Halvings(pixels_per_unit_);
    const Rect unclipped = polygon.Bounds();
    if (clip_) polygon.ClipTo(*clip_);
    const Rect bounds = clip_ ? polygon.Bounds() : unclipped;
    if (polygon.count < 3 || !bounds.Overlaps(view_)) return;

    const Vec2 texture_size = texture ? texture->Size() : Vec2(1);
    Surface surface{texture, mask_};
    if (mask_) surface.masked_uv = {masked_texels_.min / texture_size, masked_texels_.max / texture_size};
    const int triangles = polygon.count - 2;
    // The piece notes where its vertices will start, so it must be added before them.
    list_.pieces.push_back({order_, depth_, std::move(surface), bounds, halvings, int(list_.vertices.size()),
                            triangles * 3, drawn_, unclipped});

    // Positions become -1 to 1 across the view: in a view from 0 to 20, x = 15 becomes 0.5.
    const Vec2 center = view_.Center(), half_view = view_.Size() / 2.0f;
    for (int triangle = 0; triangle < triangles; ++triangle) {
        // A fan around corner 0, which covers the polygon because it is convex: five corners give
        // three triangles.
        for (const int index : {0, triangle + 1, triangle + 2}) {
            const auto& corner = polygon.corners[index];
            list_.vertices.push_back(
                {(corner.position - center) / half_view, corner.texel / texture_size, tint});
        }
    }
}

}  // namespace engine
