#pragma once

#include <array>

#include "engine/physics/collider.h"

namespace engine {

class Value;

// The rectangle of an interface object, in canvas units. The object's local position is the truth, so
// the object may be moved like any other; the rectangle shifts it when its parent's rectangle changes.
// All of this works on objects that were never active.
class UiRect final : public Component, public Extent {
public:
    // The object's rectangle; one of 100x100 with central anchors is added if it has none.
    static UiRect& Of(Object& object);

    Rect Area() const override;  // around the pivot, before the object's scale
    Vec2 Size() const;
    void SetSize(Vec2 size);
    Rect WorldBounds() const;  // on an overlay canvas, world units are screen pixels

    // Anchors are fractions of the parent's rectangle, the pivot one of this rectangle. Setting them
    // keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return anchor_min_; }
    Vec2 AnchorMax() const { return anchor_max_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // The size less the distance between the anchors.
    Vec2 SizeDelta() const { return size_delta_; }
    void SetSizeDelta(Vec2 delta);

    // Covers that part of the parent exactly.
    void Stretch(Vec2 anchor_min = Vec2(0), Vec2 anchor_max = Vec2(1));
    // Sizes the axes that do not stretch, unless a size has been given.
    void SuggestSize(Vec2 size);

    void Describe(Schema& schema) override;

    // As a scene writes them: "top-left", [x, y] or [min x, min y, max x, max y].
    struct Anchors {
        Vec2 min{0.5f}, max{0.5f};
    };

private:
    // A size as written, with where and how each axis was written, to be judged once the object's other
    // components are known: what may be touched or clips needs more than a holder does.
    struct GivenSize {
        Vec2 size;
        std::array<std::string, 2> where, given;
        std::string fault;  // when it is no size at all
    };
    friend void Decode(const Value& value, GivenSize& out);

    struct Authored {
        std::optional<Anchors> anchors, pivot;
        std::optional<GivenSize> size;
        std::optional<std::array<float, 4>> margins;
    };

    void OnLoaded() override { Settle(); }
    void OnCreate() override { Settle(); }
    void OnReparented() override;

    void Settle();
    bool TouchedOrClips() const;
    bool Refuses(const GivenSize& size, Vec2 stretches) const;
    std::optional<Rect> ParentArea() const;
    Vec2 AnchorPoint() const;
    void FollowParent();
    void MoveChildren();

    Authored authored_;
    Vec2 anchor_min_{0.5f}, anchor_max_{0.5f}, pivot_{0.5f}, size_delta_{100};
    std::optional<Rect> parent_area_;  // as last followed
    bool has_size_ = false;
    bool settled_ = false;
};

void Decode(const Value& value, UiRect::Anchors& out);
// The object need not list a UiRect: it gets one.
void Decode(const Value& value, Handle<UiRect>& out);

}  // namespace engine
