/*
 * Measures the camera's view in world units, places objects against it and fits the camera to the
 * screen's shape. The `GetScreen` functions look the camera up at each call, so they follow a
 * change of main camera. `Alignment` picks a `Ruler` for each axis and uses it forwards to place
 * an object and backwards to measure an offset. `SmartAspectRatio` changes the camera's size, and
 * with it the view that the rest measures, so it has to run before them.
 */
#include "framework/ui/screen_fitting.h"

#include <cmath>

#include "engine/render/screen.h"

namespace Jov {
namespace {

const Camera& SceneCamera() {
    const Camera* camera = GetScreen::FindCamera();
    if (!camera) throw std::runtime_error("The scene has no camera");
    return *camera;
}

// An offset on one axis stands for the world coordinate `origin + offset * unit`.
struct Ruler {
    float At(float offset) const { return origin + offset * unit; }
    // A unit of 0 marks an axis that is not aligned: `At` then returns the origin whatever the
    // offset, and this returns 0 instead of dividing by zero.
    float OffsetOf(float coordinate) const { return unit == 0 ? 0 : (coordinate - origin) / unit; }

    float origin;
    float unit = 1;
};

Ruler RulerFor(Alignment::hAlignment alignment, const Rect& view, float current) {
    using enum Alignment::hAlignment;
    switch (alignment) {
        case left: return {view.min.x};
        case center: return {view.Center().x};
        case right: return {view.max.x};
        case centerRelative: return {view.Center().x, std::abs(view.Size().x) / 2};
        default: return {current, 0};
    }
}

// Offsets count upwards from every edge, so an object below the top edge needs a negative one: top
// at 5 with offset -1 gives 4.
Ruler RulerFor(Alignment::vAlignment alignment, const Rect& view, float current) {
    using enum Alignment::vAlignment;
    switch (alignment) {
        case top: return {view.max.y};
        case center: return {view.Center().y};
        case bottom: return {view.min.y};
        case centerRelative: return {view.Center().y, std::abs(view.Size().y) / 2};
        default: return {current, 0};
    }
}

}  // namespace

namespace GetScreen {

Camera* FindCamera() {
    if (Camera* main = Camera::Main()) return main;
    const auto cameras = Camera::All();
    for (Camera* camera : cameras) {
        if (camera->Owner().Name() == "Main Camera") return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

Vec3 MinWorld(const Camera& cam) {
    return {cam.View().min, cam.Owner().Position().z};
}

Vec3 MaxWorld(const Camera& cam) {
    return {cam.View().max, cam.Owner().Position().z};
}

float left() {
    return SceneCamera().View().min.x;
}

float right() {
    return SceneCamera().View().max.x;
}

float bottom() {
    return SceneCamera().View().min.y;
}

float top() {
    return SceneCamera().View().max.y;
}

float width() {
    return SceneCamera().View().Size().x;
}

float height() {
    return SceneCamera().View().Size().y;
}

Vec3 ScreenToWorldPoint(Vec3 point) {
    const Camera& camera = SceneCamera();
    return {camera.ScreenToWorld(point), camera.Owner().Position().z + point.z};
}

Vec2 WorldToScreenPoint(Vec3 point) {
    return SceneCamera().WorldToScreen(point);
}

}  // namespace GetScreen

Vec3 Alignment::CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal,
                                  vAlignment vertical, float xOffset, float yOffset) {
    const Rect view = mainCamera.View();
    return {RulerFor(horizontal, view, current.x).At(xOffset),
            RulerFor(vertical, view, current.y).At(yOffset), current.z};
}

// The inverse of `CalculatePosition`: with the same view and alignments, the offsets returned lead
// back to `position`, apart from rounding.
Vec2 Alignment::CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                           vAlignment vertical) {
    const Rect view = mainCamera.View();
    return {RulerFor(horizontal, view, position.x).OffsetOf(position.x),
            RulerFor(vertical, view, position.y).OffsetOf(position.y)};
}

void Alignment::SetAlignment() {
    // `relative` overrides both alignments, so the offsets are then read as fractions of half the
    // view.
    const hAlignment horizontal = relative ? hAlignment::centerRelative : hAlign;
    const vAlignment vertical = relative ? vAlignment::centerRelative : vAlign;
    Owner().SetPosition(
        CalculatePosition(Owner().Position(), SceneCamera(), horizontal, vertical, xOffset, yOffset));
}

void Alignment::GetRelativePosition() {
    const Vec2 offset = CalculateOffsetForPosition(Owner().Position(), SceneCamera(), hAlign, vAlign);
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
    xOffset = offset.x;
    yOffset = offset.y;
}

void Alignment::Describe(Schema& schema) {
    schema.Optional("awakeApply", awakeApply);
    schema.Optional("relative", relative);
    schema.Optional("vAlign", vAlign);
    schema.Optional("hAlign", hAlign);
    schema.Optional("xOffset", xOffset);
    schema.Optional("yOffset", yOffset);
    schema.Operation("SetAlignment", this, &Alignment::SetAlignment);
    schema.Operation("GetRelativePosition", this, &Alignment::GetRelativePosition);
}

// This and `OnFirstFrame` test opposite values of `awakeApply`, so just one of them places the
// object.
void Alignment::OnCreate() {
    if (awakeApply) SetAlignment();
}

void Alignment::OnFirstFrame() {
    if (!awakeApply) SetAlignment();
}

void SmartAspectRatio::Aspect::Describe(Schema& schema) {
    schema.Required("x", x);
    schema.Required("y", y);
    schema.Required("type", type);
}

// The divisor moves from the default aspect (fraction 0, size unchanged) to the actual one
// (fraction 2, width unchanged). For size 5, default 16:9 and a 4:3 view, fraction 2 gives 5 *
// 1.778 / 1.333 = 6.67, and fraction 1 divides by the mean, 1.556, and gives 5.71.
float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
}

void SmartAspectRatio::Describe(Schema& schema) {
    schema.Optional("defaultAspectX", defaultAspectX);
    schema.Optional("defaultAspectY", defaultAspectY);
    schema.Optional("aspects", aspects);
}

void SmartAspectRatio::OnCreate() {
    constexpr float kTolerance = 1e-5f;
    const Vec2 screen = Screen::Size();
    const Vec2 authored(defaultAspectX, defaultAspectY);
    const bool landscape = screen.y < screen.x;
    // The longer side over the shorter, so at least 1 whichever way the screen is held.
    const float ratio = landscape ? screen.x / screen.y : screen.y / screen.x;
    const float default_aspect = landscape ? authored.x / authored.y : authored.y / authored.x;
    if (std::abs(ratio - default_aspect) < kTolerance) return;

    // 0 stands both for a row that asks for no change and for no matching row.
    if (const float type = TypeFor(ratio); type != 0) {
        Camera& camera = Owner().Require<Camera>();
        camera.size = SizeForAspect(camera.size, camera.Aspect(), type, default_aspect);
    }
    Destroy();
}

// Ratios are compared in whole hundredths: the screen's rounded, a row's cut off.
float SmartAspectRatio::TypeFor(float screen_ratio) const {
    const long hundredths = std::lrint(screen_ratio * 100);
    // The first match wins, so rows must run from the widest to the narrowest. A 1366 by 768
    // screen gives 178; it fails 216, 205 and 200, then passes 16:9, cut off to 177. Rows with a
    // zero `y` are skipped, as they can't be divided.
    for (const Aspect& row : aspects) {
        if (row.y != 0 && hundredths >= row.x * 100 / row.y) return row.type;
    }
    // Narrower than every row: with the default table, 1280 by 1024 gives 125, below the 133 of
    // 4:3.
    return 0;
}

}  // namespace Jov
