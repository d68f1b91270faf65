#pragma once

#include "engine/ui/controls.h"
#include "framework/core/ordered_views.h"

namespace engine {
class Animator;
}

// The parts of the rating dialog. They report to the module, and to each other, through static events.
namespace RateMePlugin {

// The dialog's root: a backdrop that fades in, and the voice line.
class PanelScript : public engine::Component, public Jov::IOrderedView {
public:
    static constexpr float target_alpha = 100 / 255.0f;

    void ShowBackground();
    float SetAlpha(float step);  // moves the backdrop's alpha towards the target and gives the new one
    void ActivatePanel(bool param);
    void OnVisibilityChanged(bool visible) override { ActivatePanel(visible); }
    void Describe(engine::Schema& schema) override;

    int order = 0;  // among the overlay views

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    engine::Handle<engine::UiImage> img;
    bool animate = false;
};

// Lights up when it, or a star to its right, is pressed.
class StarScript : public engine::Component, public engine::PointerListener {
public:
    // With the pressed star's `positive` and its world x.
    static engine::Event<bool, float>& OnStarClicked();

    virtual void SetActive(bool active);  // lit or dim
    void CheckIfActive(bool positive, float x);
    void OnPointerDown(const engine::PointerEvent& event) override;
    void Describe(engine::Schema& schema) override;

    bool positive = false;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Handle<engine::UiImage> starImage;
};

// Gives the answer, once a star has been pressed.
class RateButtonScript : public engine::Component, public engine::PointerListener {
public:
    static engine::Event<>& OnRateClicked();

    void OnStarClicked(bool _positive, float x);
    void OnPointerClick(const engine::PointerEvent& event) override;
    void Describe(engine::Schema& schema) override;

    bool ignoreStars = false;  // a plain "rate now" button, whose answer is positive
    engine::Handle<engine::Animator> animator;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetReady(bool ready);

    engine::Handle<engine::Button> btn;
};

// Without a listener it leads to the first scene, so that it is never a dead end.
class CloseButton : public engine::Component, public engine::PointerListener {
public:
    static engine::Event<>& OnClose();

    void OnPointerClick(const engine::PointerEvent& event) override;
};

class TextScript : public engine::Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Handle<engine::UiText> rateMeText;
};

}  // namespace RateMePlugin
