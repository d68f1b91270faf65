#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"

namespace engine {

// A shape that can be touched and can overlap others. It follows its object's whole transform, mirrors
// included; scaled to zero, it contains and overlaps nothing.
class Collider : public Component {
public:
    // These work on a switched-off collider too. Points and bounds are in world units.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Collider& other) const;
    Rect Bounds() const;
    // The running colliders of other objects that overlap this one, in the order of enabling.
    std::vector<Collider*> Overlapping() const;

    void Describe(Schema& schema) override;

    Vec2 offset{0};
    bool touchable = true;  // false for drop zones and sensors: a finger goes through

protected:
    void OnEnable() override;
    void OnDisable() override;

    // What a collider without a size fits: its object's Extent, or else its sprite.
    Rect PictureArea() const;

    // In the object's coordinates, before `offset`.
    virtual Rect LocalBounds() const = 0;
    virtual std::vector<Vec2> LocalOutline() const = 0;

private:
    Affine ShapeToWorld() const;
    std::vector<Vec2> WorldOutline() const;  // empty when collapsed
};

class BoxCollider final : public Collider {
public:
    Vec2 Size() const { return LocalBounds().Size(); }
    void SetSize(Vec2 size) { size_ = size; }

    void Describe(Schema& schema) override;

private:
    Rect LocalBounds() const override;
    std::vector<Vec2> LocalOutline() const override;

    std::optional<Vec2> size_;
    Vec2 padding_{0};
};

class CircleCollider final : public Collider {
public:
    float Radius() const { return LocalBounds().Size().x / 2; }
    void SetRadius(float radius) { radius_ = radius; }

    void Describe(Schema& schema) override;

private:
    Rect LocalBounds() const override;
    std::vector<Vec2> LocalOutline() const override;

    std::optional<float> radius_;
};

// May be concave. Without points it takes the outline of its object's sprite.
class PolygonCollider final : public Collider {
public:
    void Describe(Schema& schema) override;

private:
    Rect LocalBounds() const override;
    std::vector<Vec2> LocalOutline() const override;

    std::vector<Vec2> points_;
};

// For a component that gives its object a rectangle for colliders to fit.
class Extent {
public:
    virtual Rect Area() const = 0;  // in the object's coordinates

protected:
    ~Extent() = default;
};

// For a component beside a collider; it must be there by the collider's first physics step. It hears, in
// physics steps and while it runs, of the colliders of other objects. A destroyed one gives no exit.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}  // in every step after the first
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace engine
