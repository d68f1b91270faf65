/*
 * Opens and closes a pop-up together with its blocker, through ShowPannel. Showing joins the
 * ordered views and activates the objects before the growth starts; an animated hide leaves them
 * active until FinishHiding runs at the end of the tween.
 */
#include "framework/ui/dialogue_panel.h"

#include "framework/core/do_smooth_instruction.h"

namespace Jov {

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
    pannelVisible = param;
    // Blocker clicks are ignored until the animation is over: at time 10, with 0.2 seconds and a
    // frame of 0.016, they count only after 10.216.
    timeAllowBlocker = Time::UnscaledNow() + anim_duration + Time::UnscaledDelta();
    // A hide still running would otherwise reach FinishHiding and switch off a panel that has just
    // been shown again.
    showRoutine.Stop();

    if (!use_tween) {
        NoTweenAction(param);
    } else if (param) {
        CreateLink();
        ActivatePanelObjects(true);
        TweenAnimation(true, nullptr);
    } else {
        TweenAnimation(false, {this, &DialoguePanel::FinishHiding});
    }
}

void DialoguePanel::CreateLink() {
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

// With disable_on_overlap_view the panel closes and does not come back when the higher view
// leaves. Otherwise only its objects are switched, and pannelVisible keeps the requested state.
void DialoguePanel::OnVisibilityChanged(bool visible) {
    if (!disable_on_overlap_view) {
        ActivatePanelObjects(visible);
    } else if (!visible) {
        ShowPannel(false, true);
    }
}

void DialoguePanel::Describe(Schema& schema) {
    schema.Required("pannel", pannel);
    schema.Required("blocker", blocker);
    schema.Optional("anim_duration", anim_duration, kSeconds);
    schema.Optional("contains_external_links", contains_external_links);
    schema.Optional("disable_on_overlap_view", disable_on_overlap_view);
    schema.Optional("order_of_view", order_of_view);
    schema.Optional("OnVisibleChanged", OnVisibleChanged);
    schema.Operation("TogglePannel", this, &DialoguePanel::TogglePannel);
    schema.Operation("OpenSettingsPannel", this, &DialoguePanel::OpenSettingsPannel);
}

void DialoguePanel::OnCreate() {
    // A handler already on the blocker is reused, so one click is not handled by two of them.
    blocker_handler = blocker->Get<PointerClickHandler>();
    if (!blocker_handler) blocker_handler = &blocker->Add<PointerClickHandler>();
}

void DialoguePanel::OnEnable() {
    Listen(blocker_handler->click, {this, &DialoguePanel::TakeBlockerClick});
}

// Leaves the ordered views even if the panel is disabled while open.
void DialoguePanel::OnDisable() {
    DestroyLink();
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
    // Starts from the current scale, so reversing a half-finished animation does not make the
    // panel jump.
    const Vec3 from(pannel->Owner().LocalScale(), 0);
    const Vec3 to(Vec2(show ? 1 : 0), 0);
    DoSmoothInstruction scaling(from, to, anim_duration,
                                {this, [this](Vec3 scale) { pannel->Owner().SetLocalScale(Vec2(scale)); }});
    showRoutine = StartRoutine(scaling.SetUnscaleTime().OnComplete(std::move(complete)).Run());
}

void DialoguePanel::NoTweenAction(bool show) {
    pannel->Owner().SetLocalScale(show ? 1.0f : 0.0f);
    if (show) {
        CreateLink();
    } else {
        DestroyLink();
    }
    ActivatePanelObjects(show);
}

void DialoguePanel::ActivatePanelObjects(bool param) {
    pannel->Owner().SetActive(param);
    blocker->SetActive(param);
    OnVisibleChanged(param);
}

void DialoguePanel::TakeBlockerClick() {
    if (timeAllowBlocker < Time::UnscaledNow()) OnBlockerClick();
}

void DialoguePanel::FinishHiding() {
    DestroyLink();
    ActivatePanelObjects(false);
}

Event<bool>& CanvasBlocker::OnCanvasLocked() {
    static Event<bool> locked;
    return locked;
}

Event<>& CanvasBlocker::OnClick() {
    static Event<> clicked;
    return clicked;
}

}  // namespace Jov
