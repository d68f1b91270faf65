/*
 * Decides whether an offer may step into a scene change, and leads back afterwards. TryShow checks
 * the scenes, the delay and the connection before it asks OnShow, and may then point the running
 * transition at the offer's scene. OnComplete restarts the delay and resumes the switch that was
 * set aside. The sleepless offer uses the same calls just to set the screen's sleep timeout.
 */
#include "framework/scenes/scene_offers.h"

#include "framework/scenes/scene_loader_base.h"

namespace Jov::SceneManagement {
namespace {

using Loader = SceneLoaderBase;

constexpr int kSleepSeconds = 60;

}  // namespace

// The list is tested first, so an offer without scenes never reaches the build check and its error
// message.
bool SceneOfferBase::IsEmpty() {
    return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene());
}

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) const {
    return scene_name.empty() || scene_name == Loader::none_scene || !SceneExistInBuild(scene_name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) const {
    if (Stage::Exists(scene_name)) return true;
    if (Device::Facts().is_development_build) {
        Log::Error(Log::ShortTypeName(typeid(*this)) + ": scene " + OfferScene() +
                   " in build not found and offer logic is disabled.");
    }
    return false;
}

std::string SceneOfferBase::target_scene() {
    return Loader::GetTargetSceneName();
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    return Device::IsOnline() && ScenesList().contains(current_scene);
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
    // With the default of 65 seconds, an offer completed at 100 may show again after 165. The
    // start value is the lowest float, so the first show has no wait.
    return Time::Now() > last_show_time + Interval(current_scene);
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (target_scene == OfferScene()) {
        Loader::LogMessage("You can't call transition to " + OfferScene() +
                               "! You must configure offer handler in CustomSettings scripts.",
                           true);
        return OfferReply::Skipped;
    }
    // A reload of the same scene counts as no change unless the subclass allows it.
    if (!allowOnSameScene && current_scene == target_scene) return OfferReply::Skipped;
    if (!IsDelayShowPassed(current_scene) || !CanBeShown(current_scene)) return OfferReply::Skipped;

    const OfferReply reply = OnShow(current_scene);
    // After any other answer the loader sets no target aside, so there would be no way back.
    if (reply == OfferReply::ShownNoAds) Loader::SetTargetScene(OfferScene());
    return reply;
}

// The time is stamped before the hand-back, so the switch that follows already finds the delay
// running. OnClose comes last, after the hand-back.
void SceneOfferBase::OnComplete() {
    last_show_time = static_cast<float>(Time::Now());
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
    // The local copy keeps the handler alive during the call, even if the loader lets go of it.
    if (const Transition running = Loader::GetTransitionHandler()) return running->CompleteOffer(offer);
    Loader::LogMessage("Complete Offer and continue load: " + Loader::GetSuspendedSceneName());
    Loader::SwitchToScene(Loader::GetSuspendedSceneName());
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
    Device::SetSleepTimeout(neverSleep ? Device::kNeverSleep : kSleepSeconds);
}

// This query also acts: for a screen that never sleeps it sets the timeout here and reports empty,
// as there is nothing left to do per scene.
bool SleeplessSceneBaseOffer::IsEmpty() {
    if (!IsNeverSleepScreen()) return ScenesList().empty();
    SetSleepTimeout(true);
    return true;
}

// An empty list also puts the normal timeout back.
bool SleeplessSceneBaseOffer::IsValid() {
    if (!ScenesList().empty()) return true;
    SetSleepTimeout(false);
    return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene,
                                            const std::string& target_scene) {
    // Set from the scene being entered, so leaving a listed scene for an unlisted one restores the
    // normal timeout.
    if (current_scene != target_scene) SetSleepTimeout(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

}  // namespace Jov::SceneManagement
