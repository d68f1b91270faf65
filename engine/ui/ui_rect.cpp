/*
 * Keeps a rectangle's size and place relative to its parent's rectangle. Describe only stores what
 * the scene says; Settle puts it to use once, and the methods that change the rectangle call it
 * first. The parent's area is cached, and a change of size, anchors or pivot is passed down by
 * MoveChildren and FollowParent, which refresh that cache and shift each child with its anchor
 * point. An object's local position is thus its anchor point plus its anchored offset.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

struct NamedAnchors {
    std::string_view name;
    Vec2 min, max;
};

// Fractions of the parent, from its bottom left. An axis stretches where min and max differ.
const NamedAnchors kNamedAnchors[] = {
    {"top-left", {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-middle", {0, 0.5f}, {1, 0.5f}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-center", {0.5f, 0}, {0.5f, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

}  // namespace

void Decode(const Value& value, UiRect::GivenSize& out) {
    try {
        out.size = value.As<Vec2>();
    } catch (const ContentError& fault) {
        // Kept and not thrown on, because whether a size is acceptable is judged only when the
        // rectangle settles.
        out.fault = fault.what();
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        // A value that is no list stands for both axes. Place and wording are kept for each axis,
        // so that a later fault can quote what was written.
        const bool listed = value.IsList() && std::ssize(value.Items()) > axis;
        const Value& written = listed ? value.Items()[axis] : value;
        out.where[axis] = written.Where();
        out.given[axis] =
            written.IsScalar() ? Log::Quoted(written.Text()) : fmt::format("{:g}", out.size[axis]);
    }
}

void Decode(const Value& value, UiRect::Anchors& out) {
    // Four numbers are min x, min y, max x and max y; any other list is one point for both ends.
    if (value.IsList() && value.Items().size() == 4) {
        const auto numbers = value.As<std::array<float, 4>>();
        out = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    } else if (value.IsList()) {
        out.min = out.max = value.As<Vec2>();
    } else {
        const auto* named = std::ranges::find(kNamedAnchors, value.Text(), &NamedAnchors::name);
        if (named == std::end(kNamedAnchors)) value.Fail("unknown anchor " + Log::Quoted(value.Text()));
        out = {named->min, named->max};
    }
}

void Decode(const Value& value, Handle<UiRect>& out) {
    const auto object = value.As<Handle<Object>>();
    out = object ? object->Get<UiRect>() : nullptr;
    // A scene may refer to an object without a rectangle, which then gets one here.
    if (object && !out) out = &object->Add<UiRect>();
}

UiRect& UiRect::Of(Object& object) {
    auto* rect = object.Get<UiRect>();
    if (!rect) rect = &object.Add<UiRect>();
    // The scene's values must be in use before a caller reads or changes the size.
    rect->Settle();
    return *rect;
}

Rect UiRect::Area() const {
    const Vec2 size = Size();
    // Counted from the pivot, which is the object's origin: a width of 100 with pivot 0.25 spans
    // -25 to 75.
    return {-size * pivot_, size * (1.0f - pivot_)};
}

Vec2 UiRect::Size() const {
    // In a parent 400 wide, anchors 0 to 1 with a delta of -20 give 380. Where the anchors
    // coincide, or no parent has a rectangle, the delta is the size itself.
    return parent_area_.value_or(Rect{}).Size() * (anchor_max_ - anchor_min_) + size_delta_;
}

void UiRect::SetSize(Vec2 size) {
    Settle();
    SetSizeDelta(size - parent_area_.value_or(Rect{}).Size() * (anchor_max_ - anchor_min_));
}

Rect UiRect::WorldBounds() const {
    return Owner().LocalToWorld().Bounds(Area());
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Settle();
    // Read before the anchors change, as it depends on them. Writing it back keeps the offset, so
    // the object moves along with its anchor point.
    const Vec2 position = AnchoredPosition();
    anchor_min_ = min;
    anchor_max_ = max;
    SetAnchoredPosition(position);
    MoveChildren();
}

void UiRect::SetPivot(Vec2 pivot) {
    Settle();
    const Vec2 position = AnchoredPosition();
    pivot_ = pivot;
    SetAnchoredPosition(position);
    MoveChildren();
}

Vec2 UiRect::AnchoredPosition() const {
    return Vec2(Owner().LocalPosition()) - AnchorPoint();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Settle();
    Owner().SetLocalPosition(AnchorPoint() + position);
}

void UiRect::SetSizeDelta(Vec2 delta) {
    Settle();
    // Marks the size as chosen, even if the delta is unchanged, so SuggestSize no longer replaces
    // it.
    has_size_ = true;
    if (std::exchange(size_delta_, delta) != delta) MoveChildren();
}

void UiRect::Stretch(Vec2 anchor_min, Vec2 anchor_max) {
    SetAnchors(anchor_min, anchor_max);
    // With no delta and no offset the rectangle covers exactly the area between its anchors. This
    // follows SetAnchors, which preserves the old offset.
    SetSizeDelta(Vec2(0));
    SetAnchoredPosition(Vec2(0));
}

void UiRect::SuggestSize(Vec2 size) {
    Settle();
    // Takes the suggestion only on axes whose anchors coincide; a stretching axis keeps its delta.
    if (!has_size_) SetSizeDelta(glm::mix(size_delta_, size, glm::equal(anchor_min_, anchor_max_)));
}

void UiRect::Describe(Schema& schema) {
    schema.Optional("anchor", authored_.anchors);
    schema.Optional("pivot", authored_.pivot);
    schema.Optional("size", authored_.size);  // judged as it settles
    schema.Optional("margins", authored_.margins, kPlace);
}

// Takes the scene's values into use, once, whichever component of the object asks first. Until then
// the rectangle knows no parent, so the object's position in the file counts from the anchors.
void UiRect::Settle() {
    // The flag is set first, so calls that come back here while settling return at once.
    if (std::exchange(settled_, true)) return;
    if (authored_.anchors) {
        anchor_min_ = authored_.anchors->min;
        anchor_max_ = authored_.anchors->max;
    }
    // A pivot is written in the same forms as an anchor, and only its min is used: "top" gives
    // 0.5, 1.
    if (authored_.pivot) pivot_ = authored_.pivot->min;
    // 1 on each axis that stretches and 0 on the others, for use as a factor below.
    const Vec2 stretches = glm::notEqual(anchor_min_, anchor_max_);
    if (authored_.size && Refuses(*authored_.size, stretches)) {
        authored_.size.reset();
        // Clipping to a size that was not meant would hide what the visit waits on.
        if (auto* clip = Owner().Get<UiClip>()) clip->SetEnabled(false);
    }
    has_size_ = authored_.size.has_value() || stretches == Vec2(1);
    size_delta_ = authored_.size ? authored_.size->size : size_delta_ * (1.0f - stretches);
    if (authored_.margins) {
        const auto [left, top, right, bottom] = *authored_.margins;
        const Vec2 low = Vec2(left, bottom) * stretches, high = Vec2(right, top) * stretches;
        size_delta_ -= low + high;
        // Margins count on stretching axes only. Left 10 and right 30 in a parent 400 wide give a
        // delta of -40; with the pivot in the middle the position shifts by 10 - 20 = -10, so the
        // rectangle spans 10 to 370.
        Owner().SetLocalPosition(Vec2(Owner().LocalPosition()) + low - (low + high) * pivot_);
    }
    // Last, because it adds the anchor point, which depends on the anchors and pivot set above.
    FollowParent();
}

// No size is meaningful where the rectangle stretches, or for a mere holder of others; on an axis that
// does not stretch it leaves nothing to touch, or clips all below away, and the visit stalls. A template
// built many times tells each fault once.
bool UiRect::Refuses(const GivenSize& size, Vec2 stretches) const {
    if (!size.fault.empty()) {
        ReportFault(ContentError(size.fault));
        return true;
    }
    for (int axis = 0; axis < 2; ++axis) {
        std::string fault;
        if (!kSize.Holds(size.size[axis])) {
            fault = OutsideRange(size.given[axis], kSize);
        } else if (!stretches[axis] && !kExtent.Holds(size.size[axis]) && TouchedOrClips()) {
            fault = OutsideRange(size.given[axis], kExtent) + " for a rectangle that is touched or clips";
        }
        if (fault.empty()) continue;
        ReportFault(ContentError(size.where[axis] + ": " + fault));
        return true;
    }
    return false;
}

bool UiRect::TouchedOrClips() const {
    const Graphic* graphic = Owner().Get<Graphic>();
    return Owner().Get<Collider>() || Owner().Get<UiClip>() || (graphic && graphic->touchable);
}

// The object stays where the move has put it, unless this is its first parent with a rectangle.
void UiRect::OnReparented() {
    // Refreshing the cache first leaves FollowParent no difference to apply. Without an earlier
    // parent area it is skipped, and the object shifts by its new anchor point.
    if (parent_area_) parent_area_ = ParentArea();
    FollowParent();
}

std::optional<Rect> UiRect::ParentArea() const {
    const UiRect* parent = Owner().Parent() ? Owner().Parent()->Get<UiRect>() : nullptr;
    return parent ? std::optional(parent->Area()) : std::nullopt;
}

Vec2 UiRect::AnchorPoint() const {
    const Rect parent = parent_area_.value_or(Rect{});
    // On a stretching axis the point lies between the anchors at the pivot's fraction.
    return parent.min + parent.Size() * glm::mix(anchor_min_, anchor_max_, pivot_);
}

void UiRect::FollowParent() {
    // An unsettled rectangle catches up at the end of Settle.
    if (!settled_) return;
    const Vec2 before = AnchorPoint();
    parent_area_ = ParentArea();
    // Moves by the difference, which keeps the offset: if a parent with a central pivot grows from
    // 200 to 300, a child anchored to its right edge moves by 50.
    Owner().SetLocalPosition(Vec2(Owner().LocalPosition()) + (AnchorPoint() - before));
    MoveChildren();
}

void UiRect::MoveChildren() {
    for (const Object* child : Owner().Children()) {
        // A child without a rectangle ends the chain; nothing below it is visited.
        if (auto* rect = child->Get<UiRect>()) rect->FollowParent();
    }
}

}  // namespace engine
