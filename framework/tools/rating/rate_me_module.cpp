/*
 * Decides whether the rating dialog may appear, records the player's answer and tells listeners
 * when the dialog ends. One State, created by the first call of Module(), holds the saved
 * counters, the words and the current answer. Star events set that answer; OnRateClicked and
 * OnClosed raise a counter and meet in EndDialog, which hides the dialog through ShowDialogue and
 * then raises OnCloseDialogue. Showing the dialog clears the answer, so SetPositive has to come
 * after it.
 */
#include "framework/tools/rating/rate_me_module.h"

#include "engine/core/utf8.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/localization/languages.h"
#include "framework/store/const_settings.h"
#include "framework/tools/rating/rate_me_resources.h"
#include "framework/tools/rating/rate_me_widgets.h"

namespace RateMePlugin::RateMeModule {
namespace {

using namespace Jov;

// The counters are saved under these keys. A changed key would lose touch with the counts already
// stored, and so with the limits below.
constexpr char closed_var[] = "RateMeModule:closed";
constexpr char negative_var[] = "RateMeModule:negative";
constexpr char positive_var[] = "RateMeModule:positive";
constexpr int negative_limit = 2;
constexpr int closed_limit = 3;
constexpr char kTemplateName[] = "RateMeCanvas";
constexpr float kRateDelay = 1;  // long enough to see the stars light up

// ShowOnScene means that a scene holds the dialog, so hiding it touches no panel; ShowPrefab means
// that the module's own panel is up and has to be switched off.
enum class DialogState { Hided, ShowOnScene, ShowPrefab };

void OnStarClicked(bool _positive, float x);
void OnRateClicked();
void OnClosed();

void Subscribe() {
    RateButtonScript::OnRateClicked() += &OnRateClicked;
    CloseButton::OnClose() += &OnClosed;
    StarScript::OnStarClicked() += &OnStarClicked;
}

// The module lasts for the run, so nothing needs this yet.
[[maybe_unused]] void Unsubscribe() {
    RateButtonScript::OnRateClicked() -= &OnRateClicked;
    CloseButton::OnClose() -= &OnClosed;
    StarScript::OnStarClicked() -= &OnStarClicked;
}

// The audio controller starts by itself.
[[maybe_unused]] void InitializeAudio() {}

struct State {
    // Runs while the static in Module() is being initialised, so nothing called from here may call
    // Module(): re-entering that initialisation is undefined behaviour.
    State() {
        GetVariables();
        Subscribe();
    }

    void GetVariables() {
        closed_val = Preferences::GetCount(closed_var);
        negative_val = Preferences::GetCount(negative_var);
        positive_val = Preferences::GetCount(positive_var);
    }

    RateMeResources resources = RateMeResources::LoadResources();
    int closed_val = 0;
    int negative_val = 0;
    int positive_val = 0;
    float time_interval = 60;
    double last_time = 0;  // an unforced show must come after this game time
    DialogState is_shown = DialogState::Hided;
    bool positive = false;
    Event<bool> OnCloseDialogue;
    Audio::PlayingSound playing_sound;
    Handle<Object> rate_me_panel;
    RoutineHandle d_rate;
};

State& Module() {
    static State state;
    return state;
}

// Null when neither the nearest language nor English has an entry.
const LocalisedData* DialogWords() {
    const RateMeResources& resources = Module().resources;
    return resources.Find(resources.GetLang(Languages::GetLanguage()));
}

bool CanShow(double t) {
    return Device::IsOnline() && t > Module().last_time && IsValidEvaluation();
}

void SetVal(const char* var, int val) {
    Preferences::SetInt(var, val);
    NextFrameCall::SavePrefs();
}

// Instantiates the panel once and keeps it. After a failure the handle stays null, so
// ActivatePanel checks it and the next call tries again.
void LoadPrefab() {
    Handle<Object>& panel = Module().rate_me_panel;
    if (panel) return;
    const Template dialog = Template::Find(std::string(RateMeResources::kFolder) + kTemplateName);
    if (!dialog) {
        return Log::Error(
            fmt::format("RateMeDialogue: {} has no template {}", RateMeResources::kFolder, kTemplateName));
    }
    panel = &dialog.Instantiate();  // authored inactive
    panel->KeepAcrossScenes();
}

void ActivatePanel(bool show) {
    if (show) AdsManager::ResetLastInterstitialTime();  // so that no advertisement follows at once
    LoadPrefab();
    if (Module().rate_me_panel) Module().rate_me_panel->SetActive(show);
}

Routine DelayedRateClicked() {
    co_await Wait::Seconds(kRateDelay);
    OnRateClicked();
}

// A positive star gives the answer by itself after kRateDelay, and another positive press starts
// that wait afresh. A negative star only records the answer here.
void OnStarClicked(bool _positive, float) {
    Module().positive = _positive;
    if (!_positive) return;
    Module().d_rate.Stop();
    Module().d_rate = CoroutineHandler::Start(DelayedRateClicked());
}

// Passing load_scene as true keeps ShowDialogue from instantiating the panel just to hide it when
// no dialog is up.
void EndDialog() {
    ShowDialogue(false, false, true);
    Module().OnCloseDialogue(Module().positive);
}

void OnRateClicked() {
    State& module = Module();
    module.d_rate.Stop();
    if (module.positive) {
        SetVal(positive_var, ++module.positive_val);
        RateApplication();
    } else {
        SetVal(negative_var, ++module.negative_val);
    }
    EndDialog();
}

// Closing after a positive star counts as rating: it raises the positive counter and opens the
// store, not the closed counter.
void OnClosed() {
    if (Module().positive) return OnRateClicked();
    Module().d_rate.Stop();  // a later star's pending rate must not answer a dialog that is gone
    SetVal(closed_var, ++Module().closed_val);
    EndDialog();
}

}  // namespace

bool IsSupported() {
    return Device::IsMobile() || Device::Facts().is_editor;
}

bool ShowDialogue(bool show, bool forse, bool load_scene) {
    State& module = Module();
    if (!IsSupported()) return false;
    if (show && !forse && !CanShow(Time::Now())) return false;
    // Has to run before is_shown changes below. A dialog that ends at game time 100 with an
    // interval of 60 sets 160, and CanShow then refuses until the time is past 160.
    if (IsVisible()) module.last_time = Time::Now() + module.time_interval;

    if (show) {
        module.positive = false;
        module.is_shown = load_scene ? DialogState::ShowOnScene : DialogState::ShowPrefab;
        if (!load_scene) ActivatePanel(true);
        return true;
    }
    const DialogState old = std::exchange(module.is_shown, DialogState::Hided);
    // With load_scene false, a hide while nothing is shown still loads the panel and leaves it
    // inactive, ready for a later show.
    if (old == DialogState::ShowPrefab || (old == DialogState::Hided && !load_scene)) ActivatePanel(false);
    PlaySound(false);
    return true;
}

bool IsVisible() {
    return Module().is_shown != DialogState::Hided;
}

// With one negative answer and two closes this still holds; one more of either ends it.
bool IsValidEvaluation() {
    const State& module = Module();
    return module.positive_val <= 0 && module.negative_val < negative_limit &&
           module.closed_val < closed_limit;
}

// Takes effect when last_time is next computed; a wait that has already begun keeps its length.
void SetIntervalNotScene(float delay) {
    Module().time_interval = delay;
}

void SetInterval(float delay) {
    SetIntervalNotScene(delay);
}

Event<bool>& OnCloseDialogue() {
    return Module().OnCloseDialogue;
}

void RateApplication() {
    const std::string link = ConstSettings::GetApplicationMarketURL();
    if (Utf8::Length(link) < 2) return Log::Error("RateMeDialogue: package_name is empty");
    Log::Info("RateMeDialogue: open URL=" + link);
    Application::OpenUrl(link);
}

void SetPositive(bool positive) {
    Module().positive = positive;
}

void PlaySound(bool play) {
    if (!play) {
        Module().playing_sound.Stop();
    } else if (const SoundClip* line = GetLocalisedAudio()) {
        Module().playing_sound = AudioController::PlaySound(line, StreamGroup::VOICE);
    }
}

std::optional<std::string> GetLocalisedText() {
    const LocalisedData* words = DialogWords();
    return words ? std::optional(words->txt) : std::nullopt;
}

const SoundClip* GetLocalisedAudio() {
    const LocalisedData* words = DialogWords();
    // A language may have text but no clip; the English line is then spoken under that text. If
    // English has none either, the result is null and PlaySound starts nothing.
    if (!words || !words->audio) words = Module().resources.Find(Languages::Language::English);
    return words ? words->audio : nullptr;
}

}  // namespace RateMePlugin::RateMeModule
