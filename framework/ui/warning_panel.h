#pragma once

#include <optional>
#include <string>

#include "engine/ui/controls.h"
#include "framework/core/agent_object.h"
#include "framework/core/ordered_views.h"

namespace engine {
class Animator;
}

namespace Jov {

// The message box. Show makes a new one on the service canvas, where it outlives scenes, and each
// setter switches one of its parts on:
//
//     WarningPanel::Show("Sure?", false).OnAccept({this, &Menu::Reset}).OnCancel(nullptr);
//
// Earlier boxes stay open; the newest is the current one. Keep a Handle to a box, never the reference.
class WarningPanel : public AgentObject<WarningPanel>, public IOrderedView, public PointerListener {
public:
    // A box above the fade never joins the ordered views.
    static WarningPanel& Show(bool layer_above_fade, bool isOrderedView = true);
    static WarningPanel& Show(const std::string& message, bool layer_above_fade, bool isOrderedView = true);
    // Without this, a literal would be taken for `layer_above_fade`.
    static WarningPanel& Show(const char* message, bool layer_above_fade, bool isOrderedView = true) {
        return Show(std::string(message), layer_above_fade, isOrderedView);
    }
    static bool IsShown();
    static void Hide();  // obsolete: closes the current box

    static WarningPanel& ShowUpdateApplication();
    // Gives the current box unchanged, if there is one.
    static WarningPanel& ShowWarningTryLater(bool layer_above_fade = true, bool isOrderedView = true);
    // `externalLink` is Show's `isOrderedView`.
    static WarningPanel& ShowPleaseWait(bool layer_above_fade = true, bool externalLink = true);
    static WarningPanel& ShowNoConnection(bool layer_above_fade = true, bool isOrderedView = true);

    WarningPanel& SetTitle(const std::string& message);
    WarningPanel& SetMessage(const std::string& message);
    // An empty text hides the toggle.
    WarningPanel& SetToggle(const std::string& toggle_message, Callback<bool> on_toggle = {},
                            bool def_value = true);
    // A click on the picture counts as accepting.
    WarningPanel& SetImage(SpriteRef sprite, bool isBlinking = false);
    WarningPanel& OnAccept(Action on_accept, bool close_on_accept = true);
    WarningPanel& OnCancel(Action on_cancel, bool cloase_on_cancel = true);
    // For a click on the background. The closing comes after all the listeners.
    WarningPanel& OnFadeClick(Action on_fade_click, bool close_on_click);
    WarningPanel& SetEndlessProgress(bool with_rotation = true);
    WarningPanel& HideMessage(float delay);  // in unscaled seconds; -10 or less: never

    void SetProgress(float percent);  // from 0 to 1
    void HideProgressIndicator();
    bool TryGetToggleValue(bool& value) const;
    // The box is destroyed when it has had the time to animate away.
    void HideMessage();

    void OnVisibilityChanged(bool param) override;
    void OnPointerClick(const PointerEvent&) override { click_on_fade(); }
    void Describe(Schema& schema) override;

    // The template's parts; all are empty on the bare box that stands in for a missing template.
    Handle<Animator> animator;
    Handle<UiRect> panel;
    Handle<UiText> tigle_text;  // the title
    Handle<UiText> warning_text;
    Handle<Toggle> toggle;
    Handle<UiText> toggle_text;
    Handle<UiImage> image;
    Handle<UiImage> process_indicator;
    Handle<Button> accept_button;
    Handle<Button> cancel_button;

protected:
    void OnUpdate() override;

private:
    static constexpr float kNoTimedClose = -10;

    static Routine EndlessIndicatorAction(Handle<UiImage> fillImage);
    WarningPanel& OfferButton(const Handle<Button>& button, Action on_click, bool closes);
    void SetEndlessImageBlinking();
    void StopEndlessProgress();
    void Trigger(const char* name);
    void Close() { HideMessage(); }
    void Vanish();

    Event<> click_on_fade;
    bool bare = false;
    bool endless_process_enabled = false;
    float close_delay = -20;
    bool disposed = false;
};

}  // namespace Jov
