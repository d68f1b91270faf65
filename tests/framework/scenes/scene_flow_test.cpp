/*
 * Drives whole scene transitions through the loader: request, fade to dark, loading, possible
 * offers or ads, activation and the return to a clear screen. The fixture boots into kFirst, and
 * the tests then switch, stop, hold or redirect from there. Settle is the usual end of a step,
 * waiting until no transition runs and the cover is gone before it names the scene on show. Small
 * offers and a timed download stand in for the game's own, so that each wait can be steered.
 */
#include "engine/input/input.h"
#include "engine/loop/loop.h"
#include "engine/render/screen.h"
#include "engine/scene/assets.h"
#include "framework/core/ads_interop.h"
#include "framework/core/service_fade.h"
#include "framework/scenes/loadables.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scene_offers.h"
#include "framework/ui/service_message.h"
#include "tests/support/support.h"

namespace Jov::SceneManagement {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
namespace AdsInterop = ADS::Core::AdsInterop;

const std::string kFirst = "test/FlowFirst", kSecond = "test/FlowSecond", kOffer = "test/FlowOffer";

bool IsCovered() {
    // The cover counts as present while its object is active, which includes the time it is still
    // fading.
    return ServiceFade::agent->Owner().IsActive();
}

// The scene on show once the transition is over and the screen is clear.
std::string Settle() {
    // A timeout fails the test without ending it, and the name returned then is simply that of the
    // scene on show at that moment.
    EXPECT_TRUE(RunUntil([] { return !SceneLoader::IsLoadingLevel() && !IsCovered(); }, 10));
    return SceneLoader::GetCurrentSceneName();
}

class SceneFlow : public testing::Test {
    void SetUp() override {
        // Must come before the boot, because the zero scene moves on to whatever is set as the
        // first scene.
        JovSettings::ReplaceFirstScene(kFirst);
        Boot(SceneLoader::zero_scene);
        RunFrames(2);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs from a
        // wrong starting scene.
        ASSERT_EQ(Settle(), kFirst);
    }
};

struct DialogOffer : SceneOfferBase {
    int priority() const override { return 60; }
    std::string OfferScene() const override { return kOffer; }
    // Covers kFirst, from which the tests switch, and "Level", the name that the simulated
    // transition passes.
    SceneSet ScenesList() const override { return {kFirst, "Level"}; }
};

struct AdOffer : SleeplessSceneBaseOffer {
    explicit AdOffer(bool ad_appears) : appears(ad_appears) {}
    SceneSet ScenesList() const override { return {kFirst}; }
    OfferReply TryShow(const std::string&, const std::string&) override {
        AdsInterop::SetFullscreenAdVisible(appears);
        // The reply is the same whether or not an ad came up, so the loader has to look at the
        // ad's visibility to know if it must wait.
        return OfferReply::ShowWithAds;
    }
    bool appears;
};

// A download that lasts a set number of seconds of game time. The duration must be above zero,
// since progress divides by it.
struct Download : LoadableObject {
    Download(float duration, bool failing) : LoadableObject("download"), seconds(duration), fails(failing) {
        content_length = 4096;
    }
    float progress() const override { return elapsed / seconds; }
    Routine GetInstruction() override {
        for (; elapsed < seconds; elapsed += Time::Delta()) co_await Wait::NextFrame();
        // The failure comes only after the full duration, when progress has already reached 1.
        if (fails) throw ArgumentException("torn");
    }
    float seconds, elapsed = 0;
    bool fails;
};

TEST_F(SceneFlow, AButtonSwitchesOnceAndTheCoverTakesFurtherTapsAndKeys) {
    // Three rounds of tap and back key, seven frames apart, reach into the running transition.
    // Only the very first tap may count, as the trace of loaded scenes shows.
    for (int tap = 0; tap < 3; ++tap) {
        Input::Queue(InputEvent::FingerDown(Screen::Size() / 2.0f));
        Input::Queue(InputEvent::FingerUp());
        RunFrames(4);
        Input::Queue(InputEvent::KeyDown("escape"));
        RunFrames(3);
    }
    EXPECT_EQ(Settle(), kSecond);
    EXPECT_THAT(Traced("scene", "name"), ElementsAre("InitScene", kFirst, kSecond));
    EXPECT_EQ(SceneLoader::GetPreviousSceneName(), kFirst);
}

TEST_F(SceneFlow, TheBackKeySwitches) {
    Input::Queue(InputEvent::KeyDown("escape"));
    RunFrames(2);
    EXPECT_EQ(Settle(), kSecond);
}

TEST_F(SceneFlow, RefusesBadSwitchesAndFallsBackToTheFirstScene) {
    EXPECT_FALSE(SceneLoader::SwitchToScene(Scenes::None));
    // The missing scene is only found out during loading, so a running transition is still
    // returned here.
    const Transition running = SceneLoader::SwitchToScene("Missing");
    // While one transition runs, a further request logs an error and hands back the running one
    // instead of starting its own.
    EXPECT_EQ(SceneLoader::SwitchToScene(kSecond), running);
    EXPECT_EQ(Settle(), kFirst);
    // A finished transition is spent and cannot be applied a second time.
    EXPECT_FALSE(SceneLoader::ApplyTransition(running));
    EXPECT_THAT(TakeErrors(), ElementsAre("SceneLoader ► Switch to Null scene is impossible!",
                                          HasSubstr("There is still a transition"), HasSubstr("Missing"),
                                          HasSubstr("cannot be reused")));
}

// A scene that cannot be built counts as one that cannot be loaded: the child comes back to the first.
TEST_F(SceneFlow, ASceneThatCannotBeBuiltFallsBackToTheFirstScene) {
    const TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    const std::pair<std::string, std::string> damaged[] = {
        {"objects:\n  - {name: Door, at: [1, 2", "Cut.yaml:2:"},
        {"objects: &o [*o]", "Alias.yaml:1: values nest"},
        {"objects: {name: Door}", "Map.yaml:1: expected a list"},
        {"objcts: []", "Typo.yaml:1: 'objects' is missing"},
        {"{objects: null}", "Null.yaml:1: no list of objects"},
        {"objects:\n", "Bare.yaml:2: no list of objects"},
    };
    for (const auto& [text, fault] : damaged) {
        // The fault starts with the file name, so "Cut.yaml:2:" gives both the scene Cut and the
        // place where the reader must stop.
        const std::string scene = fault.substr(0, fault.find('.'));
        folder.Write("scenes/" + scene + ".yaml", text);
        for (int attempt = 0; attempt < 2; ++attempt) {
            SceneLoader::SwitchToScene(scene);
            EXPECT_EQ(Settle(), kFirst);
        }
        // Two attempts but a single error: the fault is reported once, while the fallback works
        // both times.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/" + fault))) << scene;
    }
}

TEST_F(SceneFlow, RestsPastHalfwayUntilActivationIsAllowed) {
    float progress = 0;
    SceneLoader::OnLoadProgressChange() += {kNoOwner, [&](float now) { progress = now; }};
    // Without permission the new scene is prepared but not shown, so kFirst stays current and the
    // bar rests at 0.95.
    SceneLoader::SwitchToScene(kSecond)->AllowSceneActivation(false);
    RunSeconds(3);
    EXPECT_EQ(SceneLoader::GetCurrentSceneName(), kFirst);
    EXPECT_FLOAT_EQ(progress, 0.95f);
    EXPECT_EQ(ServiceFade::agent->Owner().Find("Loading/Percent")->Require<UiText>().text, "95.0%");
    SceneLoader::GetTransitionHandler()->AllowSceneActivation();
    EXPECT_EQ(Settle(), kSecond);
}

TEST_F(SceneFlow, StopEndsItWhileQueuedFadingOrWaitingForAnAd) {
    SceneLoader::AddOffer(std::make_shared<AdOffer>(true));
    // The counts catch the transition in the three states of the test's name: at 0 it is still
    // queued, at 10 it is fading and at 60 it waits for the ad.
    for (const int frames : {0, 10, 60}) {
        const Transition kept = SceneLoader::SwitchToScene(kSecond);
        RunFrames(frames);
        TransitionHandler::Stop();
        EXPECT_FALSE(SceneLoader::IsLoadingLevel() || IsCovered()) << frames;
        // The offer may have raised the ad flag, which Stop does not promise to lower, so it is
        // reset for the next round.
        AdsInterop::SetFullscreenAdVisible(false);
        // Leaves time for anything left over from the stopped transition to bring up kSecond after
        // all.
        RunSeconds(2);
        EXPECT_EQ(Settle(), kFirst) << frames;
    }
}

TEST_F(SceneFlow, AStoppedTransitionNoLongerReleasesItsHeldScene) {
    const Transition held = SceneLoader::SwitchToScene(kSecond);
    held->AllowSceneActivation(false);
    RunSeconds(1);
    TransitionHandler::Stop();
    // The handle outlives the stop, so a late permission is still possible and must have no
    // effect.
    held->AllowSceneActivation();
    RunSeconds(1);
    EXPECT_EQ(Settle(), kFirst);
}

TEST_F(SceneFlow, WaitsForAnEngineLoadAndAnnouncesTheNewScene) {
    std::vector<std::string> heard;
    SceneLoader::OnSceneLoaded() += {kNoOwner, [&](Scenes, Scenes to) { heard.push_back(NameOf(to)); }};
    const auto load = Stage::Load(kOffer, SceneLoad::Mode::Add);
    load->allow_activation = false;
    // Wraps the engine's load as a loadable, so that the next switch waits for it.
    LoadableExtensions::OnComplete(load, {kNoOwner, [&] { heard.emplace_back("loaded"); }})
        ->LoadForNextScene();
    SceneLoader::SwitchToScene(kSecond);
    RunSeconds(2);
    // Two seconds would be enough for an ordinary switch; nothing is heard because the engine load
    // is still held back.
    EXPECT_THAT(heard, ElementsAre());
    load->allow_activation = true;
    EXPECT_EQ(Settle(), kSecond);
    // "loaded" comes first, as the switch waits for it. kSecond is not among the listed scenes and
    // therefore reads "None".
    EXPECT_THAT(heard, ElementsAre("loaded", "None"));
}

TEST_F(SceneFlow, TheGameHearsOnlyListedScenesByNameWhileItListens) {
    std::vector<std::string> heard;
    const Callback<Scenes, Scenes> note{
        kNoOwner, [&](Scenes from, Scenes to) { heard.push_back(NameOf(from) + ">" + NameOf(to)); }};
    SceneLoader::OnSceneLoaded() += note;
    // Names match regardless of case, so "road" is heard as Road, while HiddenInfo is not listed
    // and becomes None.
    for (const char* scene : {"Hangar", "road", "HiddenInfo"}) Stage::MakeActive(Stage::CreateEmpty(scene));
    SceneLoader::OnSceneLoaded() -= note;
    // Nobody listens to this change, yet it is tracked: the next one is heard as coming from
    // Tuning, not from None.
    Stage::MakeActive(Stage::CreateEmpty("Tuning"));
    SceneLoader::OnSceneLoaded() += note;
    Stage::MakeActive(Stage::CreateEmpty("Painting"));
    EXPECT_THAT(heard, ElementsAre("None>Hangar", "Hangar>Road", "Road>None", "Tuning>Painting"));
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Painting);
}

TEST_F(SceneFlow, WaitsForAnAdOnlyWhileOneIsVisible) {
    const auto offer = std::make_shared<AdOffer>(true);
    SceneLoader::AddOffer(offer);
    SceneLoader::SwitchViaEmpty(kSecond);
    RunSeconds(3);
    // The loader rests in the empty scene for as long as the ad is visible.
    EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "None");
    AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_EQ(Settle(), kSecond);

    // The offer still replies ShowWithAds, but with no ad on screen the switch must run through.
    offer->appears = false;
    SceneLoader::SwitchToScene(kFirst);
    EXPECT_EQ(Settle(), kFirst);
}

TEST_F(SceneFlow, AnOfferRedirectsResumesAndThenRests) {
    Device::Facts().reachability = Reachability::LocalNetwork;
    const auto offer = std::make_shared<DialogOffer>();
    SceneLoader::AddOffer(offer);
    SceneLoader::SwitchToScene(kSecond);
    EXPECT_EQ(Settle(), kOffer);
    // Completing the offer resumes the switch that it interrupted.
    offer->OnComplete();
    EXPECT_EQ(Settle(), kSecond);
    // The offer's scene is left out of the history, so the previous scene is the one the player
    // really came from.
    EXPECT_EQ(SceneLoader::GetPreviousSceneName(), kFirst);

    EXPECT_FALSE(offer->IsDelayShowPassed(kFirst));
    RunSeconds(65);
    EXPECT_TRUE(offer->IsDelayShowPassed(kFirst));
}

TEST_F(SceneFlow, ASimulationCallsBackInTheDarkAndMaySwitchFromThere) {
    SceneLoader::SimulateTransition({kNoOwner, [] {
                                         EXPECT_TRUE(IsCovered());
                                         // The callback runs while the simulation itself is under
                                         // way, so a switch requested there must not be refused as
                                         // a second transition.
                                         SceneLoader::SwitchToScene(kSecond);
                                     }});
    EXPECT_EQ(Settle(), kSecond);
}

TEST_F(SceneFlow, ASimulationShowsAnOfferOnTopOfTheScene) {
    Device::Facts().reachability = Reachability::LocalNetwork;
    const auto offer = std::make_shared<DialogOffer>();
    SceneLoader::AddOffer(offer);
    // An object of the running scene. That it is still alive at the end proves the scene was kept
    // under the offer and not loaded again.
    const Handle<Object> survivor = &At("Back");
    int calls = 0;
    SceneLoader::SimulateTransition("Level", {kNoOwner, [&] { ++calls; }}, -1);
    RunSeconds(2);
    EXPECT_EQ(SceneLoader::GetCurrentSceneName(), kOffer);
    EXPECT_FALSE(IsCovered());
    offer->OnComplete();
    EXPECT_EQ(Settle(), kFirst);
    EXPECT_TRUE(survivor);
    // The detour through the offer must not make the callback come twice.
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneFlow, LoadablesShareTheBarAndOneThatThrowsDoesNotHoldTheDark) {
    const auto torn = std::make_shared<Download>(1, true), whole = std::make_shared<Download>(1, false);
    const auto elsewhere = std::make_shared<Download>(1, false);
    torn->LoadForNextScene();
    whole->SetNecessaryFor({kSecond});
    // Bound to a scene that is not the target, so it must neither start nor hold up this switch.
    elsewhere->SetNecessaryFor({kOffer});
    float progress = 0;
    SceneLoader::OnLoadProgressChange() += {kNoOwner, [&](float now) { progress = now; }};

    SceneLoader::SwitchToScene(kSecond);
    ASSERT_TRUE(RunUntil([&] { return torn->isDone(); }));
    // Both downloads last one second, so when the torn one ends the other is about done too, and
    // together they have filled the first half of the bar.
    EXPECT_NEAR(progress, 0.5f, 0.03f);
    EXPECT_TRUE(ServiceMessage::agent->Owner().IsActive());
    EXPECT_EQ(Settle(), kSecond);
    EXPECT_TRUE(whole->isDone() && !elsewhere->isDone());
    EXPECT_FALSE(ServiceMessage::agent->Owner().IsActive());
    // The exception is caught and logged with its type and text, and the scene opens regardless.
    EXPECT_THAT(TakeErrors(), ElementsAre("SceneLoader ► Loadable ArgumentException - torn"));
}

}  // namespace
}  // namespace Jov::SceneManagement
