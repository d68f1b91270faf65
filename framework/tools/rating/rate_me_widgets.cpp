/*
 * Implements the dialog's controls, which share static events instead of pointers to one another.
 * Pressing a star raises an event that relights the stars, readies the rate button and gives the
 * module the answer; the rate and close buttons raise events of their own. The panel and the text
 * fetch voice and words from the module when they are enabled.
 */
#include "framework/tools/rating/rate_me_widgets.h"

#include "engine/animation/animator.h"
#include "framework/core/settings.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/tools/rating/rate_me_module.h"

namespace RateMePlugin {

using namespace Jov;

void PanelScript::ShowBackground() {
    img->color.a = 0;
    animate = true;
}

float PanelScript::SetAlpha(float step) {
    return img->color.a = MoveTowards(img->color.a, target_alpha, step);
}

// Scales to zero instead of deactivating the object, since OnDisable would take the panel out of
// the ordered views.
void PanelScript::ActivatePanel(bool param) {
    Owner().SetLocalScale(param ? 1.0f : 0.0f);
}

void PanelScript::Describe(Schema& schema) {
    schema.Optional("order", order);
}

void PanelScript::OnCreate() {
    img = &Owner().Require<UiImage>();
}

void PanelScript::OnEnable() {
    ShowBackground();
    OrderedViewsManager::AddView(this, order);
    RateMeModule::PlaySound(true);
}

void PanelScript::OnUpdate() {
    // The step is the unscaled frame time, so the fade runs while the game is paused and takes
    // about 0.39 seconds to reach 100/255.
    if (animate) animate = SetAlpha(Time::UnscaledDelta()) != target_alpha;
}

void PanelScript::OnDisable() {
    OrderedViewsManager::RemoveView(this);
}

Event<bool, float>& StarScript::OnStarClicked() {
    static Event<bool, float> clicked;
    return clicked;
}

void StarScript::SetActive(bool active) {
    constexpr float kDimAlpha = 100 / 255.0f;
    starImage->color.a = active ? 1 : kDimAlpha;
}

// With stars at x 1 to 5, pressing the one at 3 lights 1, 2 and 3 and dims the rest.
void StarScript::CheckIfActive(bool, float x) {
    SetActive(x >= Owner().Position().x);
}

void StarScript::OnPointerDown(const PointerEvent&) {
    OnStarClicked()(positive, Owner().Position().x);
}

void StarScript::Describe(Schema& schema) {
    schema.Optional("positive", positive);
}

void StarScript::OnCreate() {
    starImage = &Owner().Require<UiImage>();
}

void StarScript::OnEnable() {
    SetActive(false);
    Listen(OnStarClicked(), {this, &StarScript::CheckIfActive});
}

Event<>& RateButtonScript::OnRateClicked() {
    static Event<> clicked;
    return clicked;
}

void RateButtonScript::OnStarClicked(bool, float) {
    SetReady(true);
}

void RateButtonScript::OnPointerClick(const PointerEvent&) {
    // Set before the event is raised, because the module reads the answer while handling it.
    if (ignoreStars) RateMeModule::SetPositive(true);
    if (btn->IsInteractable()) OnRateClicked()();
}

void RateButtonScript::Describe(Schema& schema) {
    schema.Optional("ignoreStars", ignoreStars);
    schema.Optional("animator", animator);
}

void RateButtonScript::OnCreate() {
    btn = &Owner().Require<Button>();
}

void RateButtonScript::OnEnable() {
    // Such a button keeps the state it was authored with and does not wait for a star.
    if (ignoreStars) return;
    SetReady(false);
    Listen(StarScript::OnStarClicked(), {this, &RateButtonScript::OnStarClicked});
}

void RateButtonScript::SetReady(bool ready) {
    btn->interactable = ready;
    if (animator) animator->SetEnabled(ready);
}

Event<>& CloseButton::OnClose() {
    static Event<> closed;
    return closed;
}

void CloseButton::OnPointerClick(const PointerEvent&) {
    if (OnClose().HasListeners()) {
        OnClose()();
    } else {
        SceneManagement::SceneLoaderBase::SwitchToScene(JovSettings::settings().first_scene_name, -1);
    }
}

void TextScript::OnCreate() {
    rateMeText = &Owner().Require<UiText>();
}

void TextScript::OnEnable() {
    if (auto text = RateMeModule::GetLocalisedText()) rateMeText->text = std::move(*text);
}

}  // namespace RateMePlugin
