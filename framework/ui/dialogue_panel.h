#pragma once

#include "framework/core/ordered_views.h"
#include "framework/ui/click_handlers.h"

namespace Jov {

// A pop-up that grows and shrinks, in unscaled time, over a blocker that closes it when clicked. It
// belongs on a parent of both that stays active, and it hides them in its first frame.
class DialoguePanel : public Component, public IOrderedView {
public:
    bool isVisible() const { return pannelVisible; }  // as last requested
    virtual void ShowPannel(bool param, bool use_tween);
    void TogglePannel() { ShowPannel(!pannelVisible, true); }
    void OpenSettingsPannel() { TogglePannel(); }  // closes it, too

    // Joins and leaves the ordered overlay views, if the panel takes part in them.
    void CreateLink();
    void DestroyLink();

    void OnVisibilityChanged(bool visible) override;
    void Describe(Schema& schema) override;

    Event<bool> OnVisibleChanged;  // the panel's objects were switched on or off
    Handle<UiRect> pannel;
    Handle<Object> blocker;
    float anim_duration = 0.2f;
    bool contains_external_links = false;  // takes part in the ordered overlay views
    bool disable_on_overlap_view = true;   // a higher view closes it; false: only hides it meanwhile
    int order_of_view = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { ShowPannel(false, false); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnBlockerClick() { ShowPannel(false, true); }
    virtual void TweenAnimation(bool show, Action complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);

private:
    void TakeBlockerClick();
    void FinishHiding();

    bool pannelVisible = false;
    Handle<PointerClickHandler> blocker_handler;
    double timeAllowBlocker = 0;
    RoutineHandle showRoutine;
};

// A full-screen blocker that tells anyone interested when it is up and when it is clicked.
class CanvasBlocker : public Component, public PointerListener {
public:
    using ActionCallback = Action;  // what listens to OnClick

    static Event<bool>& OnCanvasLocked();
    static Event<>& OnClick();

    void OnPointerClick(const PointerEvent&) override { OnClick()(); }

protected:
    void OnEnable() override { OnCanvasLocked()(true); }
    void OnDisable() override { OnCanvasLocked()(false); }
};

}  // namespace Jov
