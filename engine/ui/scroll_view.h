#pragma once

#include "engine/ui/controls.h"

namespace engine {

// Shows and steers a ScrollView.
class ScrollBar final : public TrackControl {
public:
    // `visible` is the fraction of the track that the handle covers.
    void Show(float position, float visible);

    Event<float> dragged;

private:
    void DragTo(float fraction) override;

    float visible_ = 0;
};

// Lets a finger drag and fling its content, which springs back from beyond its ends. It does not clip:
// give the viewport a UiClip.
class ScrollView final : public Component, public DragListener {
public:
    // For each axis, from 0 with the content's left or bottom end in view to 1 with the other.
    Vec2 Position() const;
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    // Hidden while the whole content fits.
    void SetVerticalBar(ScrollBar& bar);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Describe(Schema& schema) override;

    Handle<UiRect> content;   // a child of the viewport
    Handle<UiRect> viewport;  // none: this object
    bool horizontal = true, vertical = true;
    bool inertia = true;
    float elasticity = 0.1f;  // seconds that the spring takes; 0 stops hard at the ends
    Vec2 velocity{0};         // of the content, in canvas units a second

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    UiRect& Viewport() const;
    Rect Travel() const;
    Vec2 ContentPosition() const;
    void SetPosition(int axis, float position);
    void Coast(int axis);
    void UpdateBar();

    Handle<ScrollBar> vertical_bar_;
    bool dragging_ = false;
    Vec2 grip_{0};  // from the finger to the content
    Vec2 previous_position_{0};
};

}  // namespace engine
