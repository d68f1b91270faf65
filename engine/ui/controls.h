#pragma once

#include "engine/core/event.h"
#include "engine/core/named_enum.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// The base of what the player operates. It needs a touchable graphic on or below its object.
class Control : public Component, public PointerListener {
public:
    // `interactable`, and no canvas group above it says otherwise.
    bool IsInteractable() const;

    // How the object and its children are drawn. Their own scales and colours are never touched.
    float DrawnScale() const { return drawn_scale_; }
    Color DrawnTint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Schema& schema) override;

    bool interactable = true;
    bool feedback = true;  // squashes while pressed, pales while not interactable

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool pressed_ = false;
    float drawn_scale_ = 1;
    float squash_speed_ = 0;
};

class Button final : public Control {
public:
    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Schema& schema) override;

    Event<> clicked;
};

class Toggle;

// Keeps at most one of the toggles that name it on; a click never switches the last one off.
class ToggleGroup final : public Component {
private:
    friend class Toggle;
    std::vector<Handle<Toggle>> members_;
};

class Toggle final : public Control {
public:
    bool IsOn() const { return on_; }
    void SetOn(bool on);  // raises `changed` if it is a change
    void SetOnSilently(bool on);
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Schema& schema) override;

    Event<bool> changed;
    Handle<Object> on_mark, off_mark;  // each is active only in its state

private:
    void OnLoaded() override;
    void ShowState();

    bool on_ = false;
    Handle<ToggleGroup> group_;
};

NAMED_ENUM(UiDirection, left_to_right, right_to_left, bottom_to_top, top_to_bottom);

// A control that is worked by dragging along a track.
class TrackControl : public Control, public DragListener {
public:
    TrackControl() { feedback = false; }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Describe(Schema& schema) override;

    UiDirection direction = UiDirection::left_to_right;
    Handle<UiRect> handle;  // its parent is the track; without one, this object is

protected:
    // The finger is at this fraction of the track, not clamped.
    virtual void DragTo(float fraction) = 0;
    // Anchors a part to a stretch of its parent.
    void Span(UiRect& part, float from, float to) const;
};

// Also a progress bar, when not interactable.
class Slider final : public TrackControl {
public:
    float Amount() const { return amount_; }
    void SetAmount(float amount);  // clamped to the range
    void SetRange(float min, float max);
    float Fraction() const;

    void Describe(Schema& schema) override;

    Event<float> changed;
    Handle<UiRect> fill;  // stretched over its parent up to the amount; a filled image is filled instead

private:
    void OnLoaded() override { SetAmount(amount_); }
    void DragTo(float fraction) override;

    float amount_ = 0, min_ = 0, max_ = 1;
};

// One line of text that is typed while the object is selected.
class InputField final : public Control {
public:
    InputField() { feedback = false; }

    const std::string& Text() const { return text_; }

    void Describe(Schema& schema) override;

    Event<const std::string&> edit_ended;  // by "enter" or by a touch elsewhere
    Handle<UiText> label;
    bool digits_only = false;
    bool concealed = false;  // shows asterisks

private:
    void OnUpdate() override;
    void TakeKeys();
    void SetText(std::string text);
    void ShowText();

    std::string text_;
    bool editing_ = false;
};

}  // namespace engine
