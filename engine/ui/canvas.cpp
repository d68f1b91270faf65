/*
 * Places canvases on the screen, draws the object trees below them and finds the graphic under a
 * touch. Drawing walks from parents to children and hands down a Look of transform, tint and clip;
 * the touch search walks the same tree backwards, so that what was drawn last is found first. Both
 * stop at a child with a canvas of its own. Space, scaling and camera come from the outermost
 * canvas, which nested ones follow.
 */
#include "engine/ui/canvas.h"

#include "engine/core/roster.h"
#include "engine/core/world.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls.h"

namespace engine {
namespace {

// What an object hands down to its children when it is drawn.
struct Look {
    Affine transform;
    Color tint;
    // None as long as no clip applies.
    std::optional<Rect> clip;
};

// Adds one object's share to what its parent handed down. The clip comes last because it has to
// follow the squashed transform of a pressed control.
Look Continued(Look look, const Object& object) {
    look.transform =
        look.transform * Affine::From(object.LocalPosition(), object.LocalAngle(), object.LocalScale());
    const auto* rect = object.Get<UiRect>();
    if (const auto* group = object.Get<CanvasGroup>()) look.tint.a *= group->alpha;
    if (const auto* control = object.Get<Control>(); control && rect) {
        const float scale = control->DrawnScale();
        // Scales about the centre instead of the origin: at 0.9 a centre at x = 100 lands on 100 *
        // 0.9 + 100 * 0.1 = 100 and stays put.
        look.transform = look.transform * Affine::From(rect->Area().Center() * (1 - scale), 0, Vec2(scale));
        look.tint = look.tint * control->DrawnTint();
    }
    if (const auto* clip = object.Get<UiClip>(); clip && clip->IsEnabled() && rect) {
        // The upright bounds of the rectangle, so a rotated clip cuts along these and not along
        // its slanted edges.
        const Rect own = look.transform.Bounds(rect->Area());
        const Rect outer = look.clip.value_or(own);
        const Vec2 min = glm::max(own.min, outer.min);
        // The outer max keeps clips that do not overlap from turning inside out: 0 to 10 within 20
        // to 30 gives 20 to 20, which is empty.
        look.clip = Rect{min, glm::max(min, glm::min(own.max, outer.max))};
    }
    return look;
}

// Goes up to the root first, so that groups and clips above a nested canvas still apply to it.
Look LookOf(const Object* object) {
    return object ? Continued(LookOf(object->Parent()), *object) : Look{};
}

// A child with a canvas of its own is drawn and touched through that one.
bool SharesCanvas(const Object& child) {
    return child.IsActiveSelf() && !child.Get<Canvas>();
}

void Paint(Painter& painter, const Object& object, const Look& look) {
    // Children would inherit the zero alpha or the flattened transform, so the whole branch can be
    // left out.
    if (look.tint.a <= 0 || look.transform.Determinant() == 0) return;
    // A graphic's own colour is not part of the Look: a clear one is skipped, but its children are
    // still drawn.
    if (auto* graphic = object.Get<Graphic>(); graphic && graphic->IsRunning() && graphic->color.a > 0) {
        painter.SetTransform(look.transform);
        painter.SetClip(look.clip);
        painter.SetDrawn(&object);
        graphic->Paint(painter, graphic->Rectangle().Area(), graphic->color * look.tint);
    }
    for (const Object* child : object.Children()) {
        if (SharesCanvas(*child)) Paint(painter, *child, Continued(look, *child));
    }
}

bool GroupsLetTouch(const Object* object) {
    if (!object) return true;
    const auto* group = object->Get<CanvasGroup>();
    return (!group || group->touchable) && GroupsLetTouch(object->Parent());
}

// The point is taken back into the object's own coordinates, so a rotated graphic is hit by its
// true shape and the padding is in its units. Without an inverse transform there is no hit.
bool TakesTouch(const Graphic& graphic, Vec2 world) {
    if (!graphic.IsRunning() || !graphic.touchable) return false;
    const Object& object = graphic.Owner();
    const auto to_local = object.LocalToWorld().Inverse();
    const Rect area = graphic.Rectangle().Area();
    const Rect padded{area.min - graphic.touch_padding, area.max + graphic.touch_padding};
    return to_local && padded.Contains(to_local->Point(world)) && GroupsLetTouch(&object) &&
           !UiClip::CutsOff(object, world);
}

// Children lie over their parent and later ones over earlier ones, hence the last child first and
// the object itself at the end.
Graphic* TopGraphic(const Object& object, Vec2 world) {
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (!SharesCanvas(object.Child(i))) continue;
        if (Graphic* found = TopGraphic(object.Child(i), world)) return found;
    }
    auto* graphic = object.Get<Graphic>();
    return graphic && TakesTouch(*graphic, world) ? graphic : nullptr;
}

// While a scene is being created its cameras do not run yet.
const Camera* AwaitedCamera() {
    const auto cameras = World::FindAll<Camera>();
    for (const Camera* camera : cameras) {
        if (camera->Owner().Tag() == "MainCamera") return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace

void Canvas::Fit() {
    if (&Outermost() != this) {
        // A nested canvas is stretched over its parent only if it has neither a rectangle nor a
        // graphic yet; a layout of its own is left alone.
        if (!Owner().Get<UiRect>() && !Owner().Get<Graphic>()) UiRect::Of(Owner()).Stretch();
        return;
    }
    if (space == Space::world) return;
    // In canvas units: a 1440 x 720 screen with the default reference size and height scaling has
    // 720 / 1080 = 0.667 pixels to a unit, which makes 2160 x 1080.
    const Vec2 size = Screen::Size() / PixelsPerUnit();
    const Rect view = Bounds();
    const Vec2 inherited = Owner().Parent() ? Owner().Parent()->Scale() : Vec2(1);
    UiRect::Of(Owner()).SetSize(size);
    Owner().SetPosition(view.Center());
    // Makes size.y units span the height of the view. The parent's scale is divided out because it
    // multiplies the local one; if it is zero on an axis, the local scale stays as it is.
    if (inherited.x != 0 && inherited.y != 0) Owner().SetLocalScale(view.Size().y / size.y / inherited);
}

float Canvas::PixelsPerUnit() const {
    const Canvas& outermost = Outermost();
    const Vec2 ratio = Screen::Size() / outermost.reference_size;
    switch (outermost.scaling) {
        case Scaling::height: return ratio.y;
        case Scaling::width: return ratio.x;
        // The smaller ratio lets the whole reference size fit: a 960 x 1080 screen has the ratios
        // 0.5 and 1 and takes 0.5.
        case Scaling::expand: return std::min(ratio.x, ratio.y);
        case Scaling::pixels: break;
    }
    return 1;
}

// Without a viewer, as on an overlay, world positions are screen pixels already and pass
// unchanged.
Vec2 Canvas::ToScreen(Vec2 world) const {
    const Camera* viewer = Viewer();
    return viewer ? viewer->WorldToScreen(world) : world;
}

Vec2 Canvas::ToWorld(Vec2 screen) const {
    const Camera* viewer = Viewer();
    return viewer ? viewer->ScreenToWorld(screen) : screen;
}

Graphic* Canvas::GraphicAt(Vec2 screen) const {
    const Camera* viewer = Viewer();
    // Viewer() can return a camera that is not running, and then the canvas takes no touches.
    const bool seen = IsOverlay() || (viewer && viewer->IsRunning());
    return touchable && seen ? TopGraphic(Owner(), ToWorld(screen)) : nullptr;
}

void Canvas::Draw(Painter& painter) {
    Paint(painter, Owner(), LookOf(&Owner()));
}

Rect Canvas::Bounds() const {
    const Camera* viewer = Viewer();
    return viewer ? viewer->View() : Screen::Bounds();
}

bool Canvas::IsShownBy(const Camera& viewer) const {
    return &viewer == Viewer();
}

void Canvas::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Optional("space", space);
    schema.Optional("camera", camera);
    schema.Optional("scaling", scaling);
    schema.Optional("reference_size", reference_size, kExtent);
    schema.Optional("touchable", touchable);
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Roster<Canvas>::Join(*this);
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    Roster<Canvas>::Leave(*this);
}

const Canvas& Canvas::Outermost() const {
    // The search starts at the parent, so it cannot find this canvas itself.
    const Canvas* outer = Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Outermost() : *this;
}

// An overlay has no viewer; otherwise the canvas's own camera goes before the active one, and that
// before one that is still awaited.
const Camera* Canvas::Viewer() const {
    const Canvas& outermost = Outermost();
    if (outermost.space == Space::overlay) return nullptr;
    if (outermost.camera) return outermost.camera.Get();
    const Camera* active = Gestures::ActiveCamera();
    return active ? active : AwaitedCamera();
}

void CanvasGroup::Describe(Schema& schema) {
    schema.Optional("alpha", alpha);
    schema.Optional("interactable", interactable);
    schema.Optional("touchable", touchable);
}

bool UiClip::CutsOff(const Object& object, Vec2 world) {
    // The same walk as for drawing, so touches end where the picture does.
    const auto clip = LookOf(&object).clip;
    return clip && !clip->Contains(world);
}

}  // namespace engine
