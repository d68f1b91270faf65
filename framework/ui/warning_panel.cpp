/*
 * Opens message boxes, fills them in and takes them away again. Show makes the new box current
 * through the static `agent`, and the setters chain on the box it returns, switching on the parts
 * they fill. Closing takes two steps: HideMessage starts the hide animation and gives up `agent`,
 * and Vanish destroys the box after a delay. In between, and while it is covered, the ordered
 * views reach the box through OnVisibilityChanged. If the template cannot be had, a bare box takes
 * its place, and the chaining setters pass over its empty handles.
 */
#include "framework/ui/warning_panel.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/do_smooth_instruction.h"
#include "framework/core/endless_rotation.h"
#include "framework/core/exceptions.h"
#include "framework/localization/languages.h"
#include "framework/ui/click_handlers.h"
#include "framework/ui/hooks.h"

namespace Jov {
namespace {

using Languages::Language;

constexpr char kTemplatePath[] = "WarningPanel";
constexpr char kNoConnectionPicture[] = "ui/kit:Nointernet";
// The wait between the Hide trigger and the destruction of the box. A longer hide animation in the
// template would be cut off.
constexpr float kHideSeconds = 0.5f;
constexpr float kBlinkSeconds = 1;
constexpr float kBlinkAlpha = 0.25f;

// These boxes may be needed before a text table has been loaded, so they carry their own words.
const char* PleaseWaitText(Language language) {
    switch (language) {
        case Language::Arabic: return "ارجوك انتظر";
        case Language::Chinese: return "请耐心等待";
        case Language::French: return "S'il vous plaît, attendez";
        case Language::German: return "Warten Sie mal";
        case Language::Italian: return "Attendere prego";
        case Language::Polish: return "Proszę czekać";
        case Language::Portuguese: return "Por favor aguarde";
        case Language::Russian: return "Пожалуйста, подождите";
        case Language::Spanish: return "Por favor espera";
        default: return "Please wait";
    }
}

// Every language but Russian gets the English words.
const char* EnglishOrRussian(const char* english, const char* russian) {
    return Languages::GetLanguage() == Language::Russian ? russian : english;
}

// Calls the hook without a check, so it may be bound only where the hook is set, as
// ShowUpdateApplication makes sure.
void OpenStorePage() {
    Application::OpenUrl(UiHooks::store_page());
}

// Activates the object that holds the part and gives the part back, so that a setter can fill it
// in the same statement.
template <class Part>
Part& SwitchOn(const Handle<Part>& part) {
    part->Owner().SetActive(true);
    return *part;
}

}  // namespace

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
    // Letting go of the current box first makes room for a new one. The earlier box is not closed
    // by this.
    agent = nullptr;
    if (!CheckUIAgent(kTemplatePath, !layer_above_fade)) {
        // The caller still gets a box to chain on. It returns before the ordered views and the
        // Show trigger, as there is nothing to animate.
        CheckAgent().bare = true;
        return *agent;
    }
    WarningPanel& box = *agent;
    if (isOrderedView && !layer_above_fade) OrderedViewsManager::AddView(&box);
    box.Trigger("Show");
    return box;
}

WarningPanel& WarningPanel::Show(const std::string& message, bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView).SetMessage(message);
}

bool WarningPanel::IsShown() {
    return bool(agent);
}

void WarningPanel::Hide() {
    if (agent) agent->HideMessage();
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
    WarningPanel& box = Show(EnglishOrRussian("Please update!", "Пожалуйста, обновите игру!"), true, true);
    box.SetTitle(EnglishOrRussian("Update is available!", "Вышло важное обновление!"));
    const bool has_store_page = Device::Facts().platform == Platform::Android && UiHooks::store_page;
    // False in both cases: the store action leaves the box open behind the store page, and the
    // other action is Close itself, which need not be bound twice.
    return box.OnAccept(has_store_page ? Action(&OpenStorePage) : Action(&box, &WarningPanel::Close), false);
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    // The box given back may be one that another caller opened, with any message. Whatever is
    // chained on the result is then added to that box.
    if (agent) return *agent;
    return Show(EnglishOrRussian("Oh, something broken. Please try again later.",
                                 "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."),
                layer_above_fade, isOrderedView);
}

// No button is offered here, so a click on the background is the player's way to close the box
// before the code does.
WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    return Show(PleaseWaitText(Languages::GetLanguage()), layer_above_fade, externalLink)
        .SetEndlessProgress(true)
        .OnFadeClick(nullptr, true);
}

WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView).SetImage(Sprite::Find(kNoConnectionPicture), true);
}

WarningPanel& WarningPanel::SetTitle(const std::string& message) {
    if (!bare) SwitchOn(tigle_text).text = message;
    return *this;
}

WarningPanel& WarningPanel::SetMessage(const std::string& message) {
    if (!bare) SwitchOn(warning_text).text = message;
    return *this;
}

WarningPanel& WarningPanel::SetToggle(const std::string& toggle_message, Callback<bool> on_toggle,
                                      bool def_value) {
    if (bare) return *this;
    toggle->Owner().SetActive(!toggle_message.empty());
    if (toggle_message.empty()) return *this;

    toggle_text->text = toggle_message;
    // The old listener goes before the default is set and the new one comes after it, so neither
    // hears of the default. A second call replaces the listener instead of adding one.
    toggle->changed.Clear();
    toggle->SetOn(def_value);
    toggle->changed += std::move(on_toggle);
    return *this;
}

WarningPanel& WarningPanel::SetImage(SpriteRef sprite, bool isBlinking) {
    if (bare) return *this;
    SwitchOn(image).sprite = std::move(sprite);
    // The handler is added once, so a second picture does not make one click accept twice. It
    // raises the button's own event and so runs whatever OnAccept has bound by the time of the
    // click, even if that call comes later in the chain.
    if (!image->Owner().Get<PointerClickHandler>()) {
        image->Owner().Add<PointerClickHandler>().OnClick({this, [this] { accept_button->clicked(); }});
    }
    if (isBlinking) SetEndlessImageBlinking();
    return *this;
}

WarningPanel& WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
    return OfferButton(accept_button, std::move(on_accept), close_on_accept);
}

WarningPanel& WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel) {
    return OfferButton(cancel_button, std::move(on_cancel), cloase_on_cancel);
}

WarningPanel& WarningPanel::OfferButton(const Handle<Button>& button, Action on_click, bool closes) {
    if (bare) return *this;
    button->Owner().Parent()->SetActive(true);  // the row of buttons takes no room until there is one
    // Actions add up: a second OnAccept on the same box keeps the first one's action. Close is
    // bound after the action of its own call, so that action still finds the box open.
    SwitchOn(button).clicked += std::move(on_click);
    if (closes) button->clicked += {this, &WarningPanel::Close};
    return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
    if (bare) return *this;
    // Close is taken out and put back to keep it last: after calls with A and then B, both
    // closing, a click runs A, B, Close. A later call with false drops the closing that an earlier
    // one asked for.
    click_on_fade -= {this, &WarningPanel::Close};
    click_on_fade += std::move(on_fade_click);
    if (close_on_click) click_on_fade += {this, &WarningPanel::Close};
    return *this;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
    // A running indicator is left as it is, so there is never a second rotation or fill routine. A
    // repeated call therefore cannot change `with_rotation` either.
    if (endless_process_enabled || !process_indicator) return *this;
    Object& indicator = SwitchOn(process_indicator).Owner();
    if (with_rotation) indicator.Add<EndlessRotation>();
    StartRoutine(EndlessIndicatorAction(process_indicator));
    endless_process_enabled = true;
    return *this;
}

WarningPanel& WarningPanel::HideMessage(float delay) {
    if (!bare) close_delay = delay;
    return *this;
}

void WarningPanel::SetProgress(float percent) {
    Utils::Try("Warning Panel progress", [&] {
        // The endless routine writes the fill on every frame, so it must end before a real value
        // can stay.
        StopEndlessProgress();
        SwitchOn(process_indicator).fill.amount = percent;
    });
}

void WarningPanel::HideProgressIndicator() {
    if (!process_indicator) return;
    StopEndlessProgress();
    process_indicator->Owner().SetActive(false);
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
    // On a bare box both the value and the result are false. On others the result is true even if
    // SetToggle was never called, and the value is then the template's own state.
    value = !bare && toggle->IsOn();
    return !bare;
}

void WarningPanel::HideMessage() {
    // A button, the timer and the background may all ask for the closing; only the first request
    // counts.
    if (std::exchange(disposed, true)) return;
    // An accept action may have opened another box before Close runs. That newer box must stay
    // current.
    if (agent == this) agent = nullptr;
    if (bare) {
        OrderedViewsManager::RemoveView(this);
        Destroy();
        return;
    }
    Trigger("Hide");
    // Until Vanish runs the box is still among the ordered views, which is why OnVisibilityChanged
    // has to look at `disposed`.
    DelayedCallHandler::Invoke({this, &WarningPanel::Vanish}, kHideSeconds, true, true);
}

void WarningPanel::OnVisibilityChanged(bool param) {
    // A closing box that was covered meanwhile must not come back.
    if (param && disposed) return;
    // Read before the switch, to tell a box that comes back from one that was on all along. The
    // latter only becomes current again, without a second Show animation or a second fill routine.
    const bool was_on = Owner().IsActiveSelf();
    Owner().SetActive(param);
    if (!param) return;

    agent = this;
    if (was_on) return;
    Trigger("Show");
    if (endless_process_enabled) StartRoutine(EndlessIndicatorAction(process_indicator));
}

void WarningPanel::Describe(Schema& schema) {
    schema.Optional("animator", animator);
    schema.Required("panel", panel);
    schema.Required("tigle_text", tigle_text);
    schema.Required("warning_text", warning_text);
    schema.Required("toggle", toggle);
    schema.Required("toggle_text", toggle_text);
    schema.Required("image", image);
    schema.Optional("process_indicator", process_indicator);
    schema.Required("accept_button", accept_button);
    schema.Required("cancel_button", cancel_button);
}

void WarningPanel::OnUpdate() {
    // The start value of -20 lies below this limit, so a box without a delay is never timed.
    if (close_delay <= kNoTimedClose) return;
    // The test comes before the subtraction. With a delay of 1 and updates half a second apart,
    // the value goes 0.5, 0, -0.5, and the fourth update closes the box. Later updates ask again
    // and are stopped by `disposed`.
    if (close_delay < 0) HideMessage();
    close_delay -= Time::UnscaledDelta();
}

// Fills for a second and empties for a second, mirrored at each end so that it seems to run on.
Routine WarningPanel::EndlessIndicatorAction(Handle<UiImage> fillImage) {
    for (;;) {
        // Over two seconds this gives 0 at 0 s, 0.5 at 0.5 s, 1 at 1 s and 0.5 again at 1.5 s.
        // Unscaled time keeps it moving while the game is paused.
        const auto fill = static_cast<float>(1 - std::abs(std::fmod(Time::UnscaledNow(), 2) - 1));
        fillImage->fill.amount = fill;
        if (fill < 0.01f || fill > 0.99f) {
            // Only the sign of the x scale changes, so the template's width is kept; the y scale
            // becomes 1 whatever it was.
            fillImage->Owner().SetLocalScale({-fillImage->Owner().LocalScale().x, 1});
        }
        co_await Wait::NextFrame();
    }
}

void WarningPanel::SetEndlessImageBlinking() {
    const float from = image->color.a;
    // The picture's own alpha decides the direction: an opaque one fades from 1 to 0.25, while one
    // at 0.5 rises to 1.
    DoSmoothInstruction blinking(from, from == 1 ? kBlinkAlpha : 1, kBlinkSeconds,
                                 {this, [this](float alpha) { image->color.a = alpha; }});
    StartRoutine(blinking.SetUnscaleTime().SetLoop(-1, true).Run());
}

void WarningPanel::StopEndlessProgress() {
    // The flag is set only where there is an indicator, so past this line the handle needs no
    // check.
    if (!std::exchange(endless_process_enabled, false)) return;
    if (auto* rotation = process_indicator->Owner().Get<EndlessRotation>()) rotation->Destroy();
    StopRoutines();
}

void WarningPanel::Trigger(const char* name) {
    // The animator is optional. Without one the box appears at once, and on closing stays as it is
    // until Vanish.
    if (animator) animator->SetTrigger(name);
}

void WarningPanel::Vanish() {
    // This also runs for boxes above the fade, which were never added to the views.
    OrderedViewsManager::RemoveView(this);
    Owner().Destroy();
}

}  // namespace Jov
