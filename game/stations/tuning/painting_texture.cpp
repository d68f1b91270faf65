/*
 * Changes sprites texel by texel under a round brush, in two components. Both work on a private
 * copy of the texture, map the pointer to a texel through a frame fixed in the world, and count
 * the texels they change. The first paints in a set colour and ends with an event and a fade once
 * its count reaches the required share. The second only erases and leaves its counts to be read by
 * others.
 */
#include "game/stations/tuning/painting_texture.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "game/core/pointer.h"

namespace game {
namespace {

using TexelPoint = glm::ivec2;

constexpr float kDefaultFadeSeconds = 0.5f;
constexpr float kEraserTexelsPerUnit = 62;
constexpr int kSamplesPerRadius = 2;  // coarse, so that slivers are passed over

bool Differ(Color a, Color b) {
    const glm::vec4 gap(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a);
    // Compares the squared distance, so the limit is 0.00001 in colour space. One step of 1/255 in
    // a single channel gives about 0.000015 squared, and already counts as different.
    return glm::dot(gap, gap) >= 1e-10f;
}

bool IsVisible(Color color) {
    return color.a > 0;
}

// Shows a centred copy in place of the renderer's sprite, which other renderers may share.
TextureRef MakeWorkingCopy(SpriteRenderer& renderer, float texels_per_unit) {
    TextureRef copy = Texture::Create(renderer.sprite->CopyTexels());
    renderer.sprite = Sprite::Create(copy, Vec2(0.5f), texels_per_unit);
    return copy;
}

int CountTexels(const Texture& texture, const auto& passes) {
    const auto counts = [&](Texel texel) { return passes(texel.ToColor()); };
    return static_cast<int>(std::ranges::count_if(texture.Read().texels, counts));
}

// Looks no further than the direct parent: a scale of 0.5 under a parent of 2 gives 1.
Vec2 ScaleWithParent(const Object& object) {
    return object.LocalScale() * (object.Parent() ? object.Parent()->LocalScale() : Vec2(1));
}

// Visits the brush's texels column by column, until `visit` returns false.
void WalkBrush(const Texture& texture, TexelPoint center, int radius, const auto& visit) {
    // Clamped to the texture, so a brush that overlaps the edge paints only its inner part: centre
    // 5 with radius 10 starts at 0, not at -5.
    const TexelPoint start = glm::max(center - radius, 0);
    const TexelPoint finish = glm::min(center + radius, TexelPoint(texture.Size()));
    for (int x = start.x; x < finish.x; ++x) {
        for (int y = start.y; y < finish.y; ++y) {
            const TexelPoint away = TexelPoint(x, y) - center;
            const bool inside = away.x * away.x + away.y * away.y <= radius * radius;
            if (inside && !visit(x, y)) return;
        }
    }
}

}  // namespace

void PaintingTexture::Describe(Schema& schema) {
    schema.Optional("radius", radius, kExtent);
    schema.Optional("paintColor", paintColor);
    schema.Optional("percent", percent, kShare);
    schema.Optional("offset", offset, kPlace);
    schema.Optional("timeFade", timeFade, kSeconds);
    schema.Optional("externalManagement", externalManagement);
    schema.Operation("PausePainting", this, &PaintingTexture::PausePainting);
    schema.Operation("Resume", this, &PaintingTexture::Resume);
}

void PaintingTexture::CreateNewTexture() {
    if (!m_SpriteRenderer) m_SpriteRenderer = &Owner().Require<SpriteRenderer>();
    texture = MakeWorkingCopy(*m_SpriteRenderer, Sprite::kPixelsPerUnit);
    countResultPixels =
        CountTexels(*texture, [this](Color color) { return IsVisible(color) && Differ(color, paintColor); });
}

// Needs the renderer and the texture from CreateNewTexture. The frame is measured once, so if the
// object moves afterwards, the strokes no longer land under the pointer.
void PaintingTexture::StartPainting() {
    algorithmChekColorOfPixel = [paint = paintColor](Color color) {
        // When erasing, texels that are already transparent must not count. A transparent white
        // one (1, 1, 1, 0) differs from clear (0, 0, 0, 0), yet countResultPixels leaves it out,
        // so it would push the progress too far.
        const bool erases = paint.a == 0;
        return (!erases || IsVisible(color)) && Differ(color, paint);
    };
    painting = true;
    const Vec2 extent = m_SpriteRenderer->sprite->Size() * ScaleWithParent(Owner());
    frame = TexelFrame::Around(Owner().Position(), extent, texture->Size());
}

void PaintingTexture::MouseDragExtarnal() {
    if (externalManagement) ChangeTexture();
}

void PaintingTexture::OnPress() {
    if (!externalManagement) ChangeTexture();
}

// Only texels that change are written, so a stamp that finds nothing to paint uploads nothing.
void PaintingTexture::ChangeTexture() {
    if (!painting || pause) return;
    const Vec2 mouseClickPosition = PointerInWorld();
    const TexelPoint center = frame.TexelAt(mouseClickPosition) + TexelPoint(offset);
    // The brush's centre decides: outside the texture nothing is painted, even where the rim would
    // still reach it.
    if (!texture->Read().Contains(center.x, center.y)) return;

    bool done = false;
    WalkBrush(*texture, center, radius, [&](int x, int y) {
        if (!algorithmChekColorOfPixel(texture->Pixel(x, y))) return true;
        texture->SetPixel(x, y, paintColor);
        ++currentResultPixels;
        done = IsPaintedEnough();
        // Ends the walk at the texel that reaches the goal and leaves the rest of the stamp
        // unpainted. Finish runs after the walk, once.
        return !done;
    });
    if (done) Finish();
}

Vec2 PaintingTexture::FarthestWorkFrom(Vec2 pointer) const {
    // A radius of 100 samples every 50 texels. The minimum of 1 keeps the loops moving when the
    // radius is below 2.
    const int step = std::max(radius / kSamplesPerRadius, 1);
    const TexelPoint size(texture->Size());
    Vec2 farthest = pointer;
    for (int x = 0; x < size.x; x += step) {
        for (int y = 0; y < size.y; y += step) {
            if (!algorithmChekColorOfPixel(texture->Pixel(x, y))) continue;
            // ChangeTexture adds the offset to the pointer's texel, so it is taken off here to get
            // the pointer's place and not the brush's. If no sample needs paint, the result is the
            // pointer itself.
            const Vec2 place = frame.InWorld(Vec2(x, y) - offset);
            if (Distance(place, pointer) > Distance(farthest, pointer)) farthest = place;
        }
    }
    return farthest;
}

// With 1000 texels to paint and a percent of 0.15, 850 painted ones are enough.
bool PaintingTexture::IsPaintedEnough() const {
    const auto count = static_cast<float>(countResultPixels);
    return count - percent * count <= static_cast<float>(currentResultPixels);
}

void PaintingTexture::Finish() {
    PaintingOverEvent(*this);
    if (timeFade <= 0) timeFade = kDefaultFadeSeconds;
    Tween::Fade(*m_SpriteRenderer, 0, timeFade);
    painting = false;
}

void Painting::PaintingTexture::Describe(Schema& schema) {
    schema.Optional("value", value);
    schema.Optional("isActive", isActive);
    schema.Operation("Init", this, &PaintingTexture::Init);
}

void Painting::PaintingTexture::Init(Color _color) {
    color = _color;
    Owner().Add<BoxCollider>();
    auto& box = Owner().Require<BoxCollider>();
    // Taken before the sprite is replaced, so the frame keeps the place of the original picture.
    const Vec2 center = box.Bounds().Center();
    box.SetSize(box.Size());  // or it would grow with the new sprite
    texture = MakeWorkingCopy(Owner().Require<SpriteRenderer>(), kEraserTexelsPerUnit);
    // The size comes from the box, which still has the old measure, because the copy is shown at
    // 62 texels per unit and may differ in size from the original sprite.
    frame = TexelFrame::Around(center, box.Size() * ScaleWithParent(Owner()), texture->Size());
    countResultPixels = CountTexels(*texture, IsVisible);
}

void Painting::PaintingTexture::OnPress() {
    // The texture is null until Init, so earlier presses do nothing.
    if (!isActive || !texture) return;
    WalkBrush(*texture, frame.NearestTexel(PointerInWorld()), value, [this](int x, int y) {
        // An erased texel is no longer visible, so rubbing over it again does not count it twice.
        if (IsVisible(texture->Pixel(x, y))) {
            texture->SetPixel(x, y, Color::Clear());
            ++currentResultPixels;
        }
        return true;
    });
}

}  // namespace game
