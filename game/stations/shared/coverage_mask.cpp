/*
 * Turns touches into marks on a grid that serves as the layer's mask, and fades the layer once
 * enough is marked. OnClick only notes where the brush is, in grid units; OnLateUpdate stamps it,
 * measures the marked share and may start the fade, which OnUpdate carries to its end and reports
 * through OnFadedOut. Init must come first, as it makes the grid and allows stamping.
 */
#include "game/stations/shared/coverage_mask.h"

namespace game {
namespace {

constexpr double showing_time = 1;  // seconds of the fade

const Image* TexelsOf(const SpriteRef& shape) {
    return shape ? &shape->texture->Read() : nullptr;
}

// Without a shape every texel counts; with one, a texel outside it or fully transparent in it does
// not.
bool Counts(const Image* shape, int x, int y) {
    return !shape || (shape->Contains(x, y) && shape->At(x, y).a != 0);
}

}  // namespace

void CoverageMask::Describe(Schema& schema) {
    schema.Required("dust", dust);
    schema.Required("eraser_material", eraser_material);
    schema.Optional("pointToPaint", pointToPaint);
    schema.Optional("percent_to_show", percent_to_show);
    schema.Operation("Init", this, &CoverageMask::Init);
    schema.Operation("SetPercentToShow", this, &CoverageMask::SetPercentToShow);
    schema.Operation("ShowImage", this, &CoverageMask::ShowImage);
    schema.Operation("Release", this, &CoverageMask::Release);
}

void CoverageMask::OnEnable() {
    Listen(Gestures::TouchDown(), {this, &CoverageMask::OnClick});
}

void CoverageMask::Init() {
    render_texture = Texture::Create(kGrid, kGrid);
    screen_rect = dust->Bounds();
    dust->mask.alpha = 1;
    dust->mask.texture = render_texture;
    stamping_ = true;
    phase_ = Phase::Working;
    newHolePosition.reset();
}

void CoverageMask::ShowImage() {
    cur_time = 0;
    phase_ = Phase::Fading;
}

void CoverageMask::Release() {
    stamping_ = false;
    // Also breaks off a running fade: OnUpdate then leaves the alpha where it was.
    phase_ = Phase::Working;
}

void CoverageMask::OnClick(const Gesture& touch) {
    // Cleared before the checks, so that a touch that fails one of them does not leave the last
    // point to be stamped again.
    newHolePosition.reset();
    if (!IsWorking()) return;
    const auto point = BrushPoint(touch);
    if (!point || glm::any(glm::lessThan(*point, screen_rect.min)) ||
        glm::any(glm::greaterThanEqual(*point, screen_rect.max))) {
        return;
    }
    // A point a quarter of the way across gives x = 27.5 of 110, or 82.5 on a mirrored layer.
    newHolePosition = (*point - screen_rect.min) * float(kGrid) / screen_rect.Size();
    if (IsMirrored()) newHolePosition->x = kGrid - newHolePosition->x;
}

void CoverageMask::OnLateUpdate() {
    // The phase is checked again because the fade or a Release may have come after the touch.
    if (!IsWorking() || !newHolePosition) return;
    CutHole(*newHolePosition);
    // With a threshold of 0 the first stamp starts the fade, even if it marks nothing.
    if (CleaningPercent() >= percent_to_show) ShowImage();
}

void CoverageMask::CutHole(Vec2 point) {
    // A brush 4 texels wide at x = 27.2 starts at ceil(27.2 - 2 - 0.5) = 25 and reaches columns 25
    // to 28.
    const Image& brush = eraser_material->texture->Read();
    // The first texel of the grid whose middle lies under the brush.
    const glm::ivec2 corner(glm::ceil(point - Vec2(brush.width, brush.height) / 2.0f - 0.5f));
    const Image& grid = render_texture->Read();
    for (int row = 0; row < brush.height; ++row) {
        for (int column = 0; column < brush.width; ++column) {
            const int x = corner.x + column, y = corner.y + row;
            // The part of the brush beyond the grid is cut off, and marked texels are not written
            // twice.
            if (brush.At(column, row).a == 0 || !grid.Contains(x, y) || grid.At(x, y).a != 0) continue;
            render_texture->SetPixel(x, y, Color::White());
        }
    }
}

float CoverageMask::CleaningPercent() const {
    if (!render_texture) return 0;
    const Image& grid = render_texture->Read();
    const Image* shape = TexelsOf(counted_shape);
    int marked = 0;
    for (int y = 0; y < kGrid; ++y) {
        for (int x = 0; x < kGrid; ++x) {
            if (grid.At(x, y).a != 0 && Counts(shape, x, y)) ++marked;
        }
    }
    // The divisor must equal the number of texels that Counts accepts, or the threshold is met too
    // early or too late.
    return float(marked) / float(m_CurrentCountPixels);
}

Vec2 CoverageMask::FarthestWorkFrom(Vec2 world) const {
    const Image& grid = render_texture->Read();
    const Image* shape = TexelsOf(counted_shape);
    const bool mirrored = IsMirrored();
    // Also the answer when no work is left: the caller gets its own point back.
    Vec2 farthest = world;
    for (int y = 0; y < kGrid; ++y) {
        for (int x = 0; x < kGrid; ++x) {
            if (grid.At(x, y).a != 0 || !Counts(shape, x, y)) continue;
            // Undoes the flip made in OnClick: on a mirrored layer column 0 has its middle at
            // 109.5.
            const Vec2 cell = Vec2(mirrored ? kGrid - 1 - x : x, y) + 0.5f;
            const Vec2 place = screen_rect.min + cell * screen_rect.Size() / float(kGrid);
            if (Distance(place, world) > Distance(farthest, world)) farthest = place;
        }
    }
    return farthest;
}

void CoverageMask::OnUpdate() {
    if (phase_ != Phase::Fading) return;
    cur_time += Time::Delta();
    // The tolerance ends the fade in this frame when the summed frame times fall just short of the
    // full second.
    const bool over = cur_time + Time::kTolerance >= showing_time;
    dust->mask.alpha = over ? 0 : float(1 - cur_time / showing_time);
    if (!over) return;
    // Set before the hook runs, so that IsImageShown is already true for whoever is told.
    phase_ = Phase::Shown;
    OnFadedOut();
}

}  // namespace game
