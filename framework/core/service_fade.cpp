/*
 * Fades one full-screen cover by moving its group's alpha, and tells registered receivers when it
 * begins to get dark and when the view is clear again. FadeScreen hands over to Fade, which ends a
 * running job, sets colour and sprite, and either arrives at once or starts RunJob. Both ways
 * finish in Arrive. The receivers live in a static list apart from the agent, so they can be told
 * even when there is no cover.
 */
#include "framework/core/service_fade.h"

#include "framework/core/coroutine_handler.h"
#include "framework/core/utils.h"

namespace Jov {
namespace {

constexpr const char* kTemplatePath = "FadeScreen";
constexpr std::string_view kLogPrefix = "ServiceFade";

// Target alphas beyond these count as dark or as fully visible.
constexpr float kDark = 0.9f;
constexpr float kClear = 0.01f;
constexpr float kDarkWithoutOverlay = 0.99f;
constexpr float kClearWithoutOverlay = 0.1f;

bool IsClear(Color color) {
    // Looks at all four channels, so a transparent red is not clear and counts as a colour of its
    // own.
    return glm::length(glm::vec4(color.r, color.g, color.b, color.a)) < 1e-5f;
}

}  // namespace

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback,
                                      Color background_color) {
    if (CheckOverlay()) return agent->Fade(target_alpha, duration, std::move(callback), background_color);
    // Without a cover the duration is ignored: news and callback come before this returns. A
    // target of 0.5 passes neither limit and only runs the callback.
    if (target_alpha > kDarkWithoutOverlay) CallEventBeganToGetDark();
    if (target_alpha < kClearWithoutOverlay) CallEventBecameFullyVisible();
    callback();
    return {};
}

RoutineHandle ServiceFade::SceneTransition(bool open, Action callback, float fade_time) {
    return FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
}

void ServiceFade::SetAlpha(float target_alpha) {
    if (!CheckOverlay()) return;
    // A running job would overwrite the alpha on its next step. Ending it also runs its callback.
    agent->FinishJob();
    agent->fade_group->alpha = std::clamp(target_alpha, 0.0f, 1.0f);
}

void ServiceFade::ShowLoadingUI() {
    if (agent) agent->SetWidgetsActive(true);
}

void ServiceFade::HideLoadingUI() {
    if (agent) agent->SetWidgetsActive(false);
}

void ServiceFade::AddReceiver(InterfaceRef<IFadeCallbackReceiver> receiver) {
    std::erase_if(Receivers(), [](const auto& known) { return !known.Get(); });
    if (receiver.Get() && FindEqual(*receiver.Get()) == Receivers().end()) {
        Receivers().push_back(std::move(receiver));
    }
}

void ServiceFade::RemoveReceiver(const IFadeCallbackReceiver* receiver) {
    if (!receiver) return;
    if (const auto found = FindEqual(*receiver); found != Receivers().end()) Receivers().erase(found);
}

void ServiceFade::CallEventBeganToGetDark() {
    Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
}

void ServiceFade::CallEventBecameFullyVisible() {
    Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
}

ServiceFade::ReceiverList& ServiceFade::Receivers() {
    // Built on first use, so receivers can register even during static initialisation in another
    // source file.
    static ReceiverList fade_receivers;
    return fade_receivers;
}

ServiceFade::ReceiverList::iterator ServiceFade::FindEqual(const IFadeCallbackReceiver& receiver) {
    return std::ranges::find_if(Receivers(), [&](const auto& known) {
        bool equal = false;
        // Equals can be overridden and may throw; the entry then counts as not equal and the
        // search goes on.
        Utils::Try(kLogPrefix, [&] { equal = known.Get() && known.Get()->Equals(receiver); });
        return equal;
    });
}

void ServiceFade::Tell(void (IFadeCallbackReceiver::*news)()) {
    // Walks a copy, since a receiver may add or remove others while it is told. The live list is
    // asked again before each call, so one removed meanwhile hears nothing.
    for (const auto& entry : ReceiverList(Receivers())) {
        IFadeCallbackReceiver* receiver = entry.Get();
        const bool still_listed = std::ranges::count(Receivers(), receiver, &ReceiverList::value_type::Get);
        if (receiver && still_listed) Utils::Try(kLogPrefix, [&] { (receiver->*news)(); });
    }
}

bool ServiceFade::CheckOverlay() {
    return CheckUIAgent(kTemplatePath, true) && agent;
}

void ServiceFade::OnCreate() {
    if (!BecomeAgent()) return;
    for (Object* child : Owner().Children()) children.emplace_back(child);
    fade_group = &Owner().Require<CanvasGroup>();
    background = &Owner().Require<UiImage>();
    // Taken before any fade recolours the image, so that a clear colour can bring the template's
    // look back.
    default_color = background->color;
    default_sprite = background->sprite;
    Owner().SetActive(false);
}

void ServiceFade::OnDestroy() {
    // The routine works on this object's members and must not outlive it. The callback is not
    // called here.
    if (fadeJob) fadeJob->job.Stop();
}

RoutineHandle ServiceFade::Fade(float target_alpha, float duration, Action callback, Color background_color) {
    // Has to come first: the interrupted callback may start a fade of its own, which would change
    // the colour and sprite set below.
    FinishJob();
    background->color = IsClear(background_color) ? default_color : background_color;
    background->sprite = IsClear(background_color) ? default_sprite : SpriteRef{};
    // A target of 0.9 or less does not switch the cover on, so a fade to 0.5 shows only if the
    // cover is already active.
    if (target_alpha > kDark) {
        CallEventBeganToGetDark();
        Owner().SetActive(true);
    }
    const float alpha = std::clamp(target_alpha, 0.0f, 1.0f);
    if (duration <= 0) {
        Arrive(alpha, callback);
        return {};
    }
    // The job may end, and its callback start the next one, before Start returns.
    const auto job = std::make_shared<FadeJob>(FadeJob{std::move(callback)});
    // Stored before Start, because a job that ends at once clears this field; storing it
    // afterwards would leave a finished job looking like a running one.
    fadeJob = job;
    job->job = CoroutineHandler::Start(RunJob(job, alpha, duration));
    return job->job;
}

Routine ServiceFade::RunJob(std::shared_ptr<FadeJob> job, float alpha, float duration) {
    const float multiplier = Utils::CalcMultiplier(fade_group->alpha, alpha, duration);
    // Stops when the rest is less than kTolerance seconds of movement; Arrive then sets the exact
    // alpha.
    while (std::abs(fade_group->alpha - alpha) > Time::kTolerance * multiplier) {
        fade_group->alpha = MoveTowards(fade_group->alpha, alpha, Time::UnscaledDelta() * multiplier);
        co_await Wait::NextFrame();
    }
    // Cleared before Arrive, or a callback that starts a new fade would find this job still listed
    // and be called a second time.
    fadeJob = nullptr;
    Arrive(alpha, job->callback);
}

// The callback comes last because it may start the next fade, which can switch the cover on again;
// anything done after it would disturb that fade.
void ServiceFade::Arrive(float alpha, const Action& callback) {
    fade_group->alpha = alpha;
    if (alpha < kClear) {
        Owner().SetActive(false);
        CallEventBecameFullyVisible();
    }
    callback();
}

// A loop, because the interrupted fade's callback may start another.
void ServiceFade::FinishJob() {
    while (const auto interrupted = std::exchange(fadeJob, nullptr)) {
        Log::Warning("ServieFade ► The current dimming operation is interrupted to start a new one.");
        interrupted->Finish();
    }
}

void ServiceFade::FadeJob::Finish() {
    // Stopped before the callback, so the old routine no longer moves the alpha when the callback
    // starts another fade.
    job.Stop();
    Utils::Try("Service Fade Callback", callback);
}

void ServiceFade::SetWidgetsActive(bool active) {
    for (const auto& widget : children) {
        if (widget) widget->SetActive(active);
    }
}

}  // namespace Jov
