/*
 * Drives the framework's core services through their public calls and checks what reaches the
 * listeners. In the usual path a Diary hands out actions, a service receives them, and RunFrames
 * or RunSeconds moves time forward; the gathered text then shows which actions ran and in which
 * order. Failures inside a service become error lines, which the tests drain with TakeErrors.
 * Device facts, the time scale and the services are shared static state, so the order of the setup
 * calls matters.
 */
#include <thread>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/loop/loop.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/assets.h"
#include "engine/scene/stage.h"
#include "framework/core/ads_interop.h"
#include "framework/core/analytics_manager.h"
#include "framework/core/application_event_agent.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/ordered_views.h"
#include "framework/core/orientation_monitor.h"
#include "framework/core/pause_manager.h"
#include "framework/core/service_fade.h"
#include "framework/core/settings.h"
#include "tests/support/support.h"

namespace Jov {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
namespace AdsInterop = ADS::Core::AdsInterop;

// Collects words from the actions it hands out, so one string comparison checks both which calls
// ran and their order. The actions point back at the diary, which must outlive their use.
struct Diary : Tracked {
    Action Note(std::string word) {
        return {this, [this, word] { text += word; }};
    }
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
};

void Throw() {
    throw ArgumentException("bad");
}

TEST(Settings, SwitchCountsFromFirstUseAndSkipsHooksQuietly) {
    const TemporaryFolder folder;
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so the version keeps its
    // text only if it is read as unsigned or wider.
    folder.Write("settings/ProjectSettings.yaml",
                 "{static_awake_initialization: false, custom_global_assets_version: 4000000000}");
    Assets::AddRoot(folder.Path());
    JovSettings::ReplaceFirstScene("Elsewhere");
    EXPECT_NO_THROW(AwakeStatic::Done());

    EXPECT_EQ(JovSettings::settings().first_scene_name, "Elsewhere");
    EXPECT_EQ(JovSettings::settings().global_assets_version_folder(), "4000000000");
    Boot("InitScene");
    RunSeconds(2);
    EXPECT_EQ(Stage::ActiveSceneName(), "InitScene");
}

// Each damaged value is one error with its line, and the value written in the code stands.
TEST(Settings, AnAbsurdOrUnknownValueIsAFaultWithItsLineAndTheDefaultStands) {
    const struct {
        std::string yaml, fault;
    } cases[] = {
        {"transition_duration: 1e6", "'1e6' is outside the range 0 to 60"},
        {"transition_duration: 3600", "'3600' is outside the range 0 to 60"},
        {"transition_duration: 1e20", "'1e20' is outside the range 0 to 60"},
        {"transition_duration: -1", "'-1' is outside the range 0 to 60"},
        {"first_scene_name: \"\"", "'' names no scene"},
        {"first_scene_name: None", "'None' names no scene"},
        {"first_scene_name: InitScene", "'InitScene' is the scene that loads the first one"},
        {"first_scene_name: " + std::string(5'000'000, 'M'),
         "'" + std::string(80, 'M') + "'... (5000000 characters) names no scene"},
        {"audio_groups: [{}, {volume_multiplier: 40}, {}]", "'40' is outside the range 0 to 1"},
    };
    for (const auto& [yaml, fault] : cases) {
        JovSettingsData read;
        Schema::Read(Value::Parse("# the framework's settings\n" + yaml, "settings/ProjectSettings.yaml"),
                     read);
        EXPECT_THAT(TakeErrors(), ElementsAre("settings/ProjectSettings.yaml:2: " + fault))
            << yaml.substr(0, 80);
        EXPECT_EQ(read.transition_duration, 0.5f);
        EXPECT_EQ(read.first_scene_name, "MainMenu");
        // Index 1 is the damaged middle group in the last case. The other cases read a default
        // group here, so the default list has to hold at least two.
        EXPECT_EQ(read.audio_groups[1].volume_multiplier, 1);
    }
    JovSettingsData read;
    Schema::Read(Value::Parse("{transition_duration: 60, first_scene_name: Hangar}", "settings"), read);
    EXPECT_EQ(read.transition_duration, 60);
    EXPECT_EQ(read.first_scene_name, "Hangar");
}

TEST(SafeEvent, HoldsAListenerOnceAndDropsOneThatThrows) {
    Diary diary;
    SafeEvent<> event;
    const Action a = diary.Note("a"), removed = diary.Note("r");
    event += &Throw;
    event += a;
    event += a;
    // Changes the list during a raise: the removed listener is skipped, as its turn had not come
    // yet, while the new one waits for the next raise. The first raise gives 'a', the second 'an'.
    event += {&diary, [&] {
                  event -= removed;
                  event += diary.Note("n");
              }};
    event += removed;

    event.Invoke();
    EXPECT_EQ(diary.Take(), "a");
    EXPECT_THAT(TakeErrors(), ElementsAre("SafeEvent ArgumentException - bad"));
    event.InvokeAndClear();
    EXPECT_EQ(diary.Take(), "an");
    // The clearing raise ran the lambda again, and the 'n' added then is the one listener left.
    EXPECT_EQ(event.Count(), 1);
}

TEST(Multicast, CallsThoseWhoListenedWhenTheRaiseBegan) {
    Diary diary;
    Multicast<> list;
    const Action b = diary.Note("b");
    // Unlike in SafeEvent, a listener removed during the raise is still called in it. The first
    // raise gives 'ab'; the second finds b gone and the first 'n' in place, giving 'an'.
    list += {&diary, [&] {
                 list -= b;
                 list += diary.Note("n");
                 diary.text += "a";
             }};
    list += b;
    list.Invoke();
    EXPECT_EQ(diary.Take(), "ab");
    list.Invoke();
    EXPECT_EQ(diary.Take(), "an");
}

// Listens to a list of each of the framework's kinds while it is enabled.
struct Ear final : Component {
    void Hear() { diary.text += "s"; }

    static inline Diary diary;
    static inline SafeEvent<> safe;
    static inline Multicast<> plain;

private:
    // There is no matching OnDisable: the test relies on Listen to take these three listeners out
    // again when the component is disabled.
    void OnEnable() override {
        Listen(safe, {this, &Ear::Hear});
        Listen(plain, diary.Note("p"));
        Listen(ApplicationEventAgent::OnFocus(),
               {this, [](bool focused) { diary.text += focused ? "f" : ""; }});
    }
};

TEST(Listening, LeavesEachKindOfListAsItsMinusWould) {
    Object& object = Object::Create("Ear");
    object.SetActive(false);
    Ear& ear = object.Add<Ear>();
    // This is the same listener that OnEnable adds, so 's' still comes once when both have joined.
    // Disabling removes that single entry, although it was first added by hand, and leaves the
    // event empty.
    Ear::safe += {&ear, &Ear::Hear};
    const auto raise = [] {
        Ear::safe.Invoke();
        Ear::plain.Invoke();
        Application::NotifyFocused(false);
        Application::NotifyFocused(true);
        return Ear::diary.Take();
    };
    EXPECT_EQ(raise(), "s");
    object.SetActive(true);
    EXPECT_EQ(raise(), "spf");
    object.SetActive(false);
    EXPECT_EQ(raise(), "");
    EXPECT_FALSE(Ear::safe);
}

TEST(AgentObject, ASecondOneRemovesItselfAndTheContainerCannotBeDestroyed) {
    // Called for its side effect: afterwards NextFrameCall::agent is set, so the copy below is the
    // second one.
    NextFrameCall::SavePrefs();
    const auto first = NextFrameCall::agent;
    const Handle<NextFrameCall> second = &Object::Create("Copy").Add<NextFrameCall>();
    AgentBase::Destroy(ServiceContainer::Container());
    RunFrames();
    EXPECT_TRUE(first && first == NextFrameCall::agent && !second);
    EXPECT_THAT(TakeErrors(), ElementsAre("It is impossible to destroy a service container!"));
}

TEST(NextFrameCall, RunsInOrderPastAFailureAndLeavesNewActionsForLater) {
    Diary diary;
    const Action a = diary.Note("a");
    NextFrameCall::Add(a);
    NextFrameCall::Add(&Throw);
    NextFrameCall::Add(a);
    // The same action is already waiting, so the one-time call adds nothing: the two Add calls
    // give 'aa', not 'aaa'.
    NextFrameCall::AddOneTimeCall(a);
    NextFrameCall::Add({&diary, [&] { NextFrameCall::Add(diary.Note("later")); }});
    std::thread([&] { NextFrameCall::Add(diary.Note("t")); }).join();
    RunFrames();
    EXPECT_EQ(diary.Take(), "aat");
    EXPECT_THAT(TakeErrors(), ElementsAre("NextFramecall ArgumentException - bad"));
    RunFrames();
    EXPECT_EQ(diary.Take(), "later");
}

TEST(DelayedCalls, FollowTheirClockAndTheirScene) {
    Diary diary;
    DelayedCallHandler::DelayedCall(diary.Note("real "), 1);
    DelayedCallHandler::DelayedCallScaled(diary.Note("lost "), 1);
    // With these flags the repetition follows scaled time and outlives the scene. It is silent
    // while the scale is 0, then ticks at 1 and 2 seconds of the 2.5 that follow the load. The
    // scaled 'lost' call goes with its scene.
    DelayedCallHandler::InvokeRepeating(diary.Note("tick "), 1, false, true);
    EXPECT_FALSE(DelayedCallHandler::Invoke(diary.Note("soon "), 0));
    EXPECT_THROW(DelayedCallHandler::InvokeRepeating(diary.Note(""), 0), ArgumentException);
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(diary.Take(), "soon real ");

    Stage::LoadNow("test/FlowSecond");
    Time::SetScale(1);
    RunSeconds(2.5f);
    EXPECT_EQ(diary.Take(), "tick tick ");
}

TEST(ApplicationEvents, JoiningWakesTheServiceAndLeavingEndsTheNews) {
    Diary diary;
    const Callback<bool> on_focus{&diary, [&](bool focused) { diary.text += focused ? "in " : "out "; }};
    ApplicationEventAgent::OnFocus() += on_focus;
    ApplicationEventAgent::OnQuit() += diary.Note("quit");
    Application::NotifyFocused(false);
    ApplicationEventAgent::OnFocus() -= on_focus;
    Application::NotifyFocused(true);
    Application::NotifyQuitting();
    EXPECT_EQ(diary.Take(), "out quit");
}

TEST(Orientation, IsReportedOnlyWhereTheApplicationMayTurnBothWays) {
    Diary diary;
    OrientationMonitor::OnOrientationChanged() += diary.Note("ignored");
    Device::Facts().may_turn_to_portrait = true;
    // The flag counts at the moment of joining: the listener added before it was set stays silent,
    // and this one is told once over the three frames.
    OrientationMonitor::OnOrientationChanged() += diary.Note("turned");
    Device::Facts().orientation = Orientation::Portrait;
    RunFrames(3);
    EXPECT_EQ(diary.Take(), "turned");
    // The turn itself leaves an error line, so one is expected although nothing failed.
    EXPECT_THAT(TakeErrors(), ElementsAre("Changed"));
}

TEST(Pause, ThePlayerTakesOverAPlatformPause) {
    Boot("test/FlowSecond");
    std::vector<bool> heard;
    PauseManager::OnPause() += {kNoOwner, [&](bool paused) { heard.push_back(paused); }};
    Application::NotifyPaused(true);
    Application::NotifyPaused(false);
    Application::NotifyPaused(true);
    // The game is already paused, so no further notice is sent, but the pause now belongs to the
    // player. The platform's return below therefore does not lift it, and the third notice stays
    // the last.
    PauseManager::SetPause(true);
    Application::NotifyPaused(false);
    EXPECT_THAT(heard, ElementsAre(true, false, true));
    EXPECT_TRUE(Listener::IsPaused());

    Time::SetScale(1);
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 0);
    PauseManager::TogglePause();
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 1);

    AdsInterop::SetFullscreenAdVisible(true);
    Application::NotifyPaused(true);
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST(Pause, HoldsTheTweensThatExistedButNotNewUnscaledOnes) {
    Boot("test/FlowSecond");
    Diary diary;
    Tween::After(1, diary.Note("old")).Unscaled();
    PauseManager::SetPause(true);
    // Created during the pause and on unscaled time, this tween finishes within the two seconds.
    // 'old' is held meanwhile and fires only after the pause ends.
    Tween::After(1, diary.Note("new")).Unscaled();
    RunSeconds(2);
    EXPECT_EQ(diary.Take(), "new");
    PauseManager::SetPause(false);
    RunSeconds(1.1f);
    EXPECT_EQ(diary.Take(), "old");
}

TEST(Pause, ItsEndPlaysATweenThatTheGameHadStopped) {
    Boot("test/FlowSecond");
    Diary diary;
    // Nothing in the test resumes this tween directly; the end of the pause does.
    Tween::After(1, diary.Note("held")).Pause();
    PauseManager::SetPause(true);
    PauseManager::SetPause(false);
    RunSeconds(1.1f);
    EXPECT_EQ(diary.Take(), "held");
}

struct Receiver : Diary, IFadeCallbackReceiver {
    void OnScreenBeganToGetDark() override { text += "dark "; }
    void OnScreenBecameFullyVisible() override { text += "visible "; }
};

TEST(ServiceFade, ANewFadeInterruptsAndTakesItsFullTimeEvenWhilePaused) {
    Receiver receiver;
    ServiceFade::AddReceiver(&receiver);
    ServiceFade::AddReceiver(&receiver);
    Time::SetScale(0);
    ServiceFade::FadeScreen(1, 0.5f, receiver.Note("first "));
    EXPECT_EQ(receiver.Take(), "dark ");
    RunFrames(14);
    EXPECT_NEAR(ServiceFade::agent->Owner().Require<CanvasGroup>().alpha, 0.5f, 0.01f);

    // Starts from the half-faded screen but still lasts its whole 0.5 seconds: after 29 frames it
    // is unfinished and the 30th ends it, at 60 frames a second. The interrupted fade's action is
    // called as well, before this one's.
    ServiceFade::FadeScreen(0, 0.5f, receiver.Note("second "));
    RunFrames(29);
    EXPECT_EQ(receiver.Take(), "first ");
    RunFrames();
    EXPECT_EQ(receiver.Take(), "visible second ");
    EXPECT_FALSE(ServiceFade::agent->Owner().IsActive());
}

struct View : IOrderedView, Tracked {
    void OnVisibilityChanged(bool now_visible) override {
        visible = now_visible;
        on_told();
    }
    bool visible = false;
    Action on_told;
};

TEST(OrderedViews, OnlyTheTopOrderShowsAndNothingDuringAnAd) {
    View x, y, z, banner;
    const auto shown = [&] {
        return fmt::format("{:d}{:d}{:d}{:d}", x.visible, y.visible, z.visible, banner.visible);
    };
    OrderedViewsManager::AddView(&x);
    OrderedViewsManager::AddView(&y);
    // A negative order counts down from the top: x has 1 and y has 2, so z gets 2 - 1 = 1 and
    // shares x's place. Both therefore appear together once y leaves, with the banner still below
    // them.
    OrderedViewsManager::AddView(&z, -1);
    OrderedViewsManager::AddView(&banner, std::numeric_limits<int>::min());
    EXPECT_EQ(shown(), "0100");
    OrderedViewsManager::RemoveView(&y);
    y.visible = false;
    EXPECT_EQ(shown(), "1010");
    AdsInterop::SetFullscreenAdVisible(true);
    EXPECT_EQ(shown(), "0000");

    // While being told, one view leaves and the next one throws.
    z.on_told = {&z, [&] { OrderedViewsManager::RemoveView(&z); }};
    x.on_told = &Throw;
    AdsInterop::SetFullscreenAdVisible(false);
    // z has removed itself and x was dropped for throwing, so the banner is the one view left and
    // shows.
    EXPECT_TRUE(banner.visible);
    EXPECT_EQ(OrderedViewsManager::first(), OrderedViewsManager::last());
    EXPECT_THAT(TakeErrors(), ElementsAre("Ordered View ArgumentException - bad"));
}

TEST(OrderedViews, AComputedOrderOfZeroIsNoCommand) {
    View low, middle, top;
    OrderedViewsManager::AddView(&low, -2);
    OrderedViewsManager::AddView(&middle);
    OrderedViewsManager::AddView(&top);
    // On the empty list -2 is taken as it stands, and a view added without an order goes one above
    // the top: -1, then 0. That computed 0 is kept as a plain order.
    EXPECT_EQ(OrderedViewsManager::last()->order, 0);
}

TEST(OrderedViews, ALowerViewIsToldAloneAndTheTopOneNotAgain) {
    View x, y, z;
    int told = 0;
    for (View* view : {&x, &y, &z}) view->on_told = {view, [&] { ++told; }};
    OrderedViewsManager::AddView(&x);
    OrderedViewsManager::AddView(&y);
    told = 0;
    // z ties with x at order 1, below y at 2, and is told to hide: one call. Adding y again tells
    // nobody, as it is already on top.
    OrderedViewsManager::AddView(&z, 1);
    OrderedViewsManager::AddView(&y);
    EXPECT_EQ(told, 1);
    EXPECT_THAT(Logged(), testing::Contains(testing::StartsWith(
                              "Ordered Views: You added new View with low order and call hide. Your order: 1 "
                              "< top order: 2 of ")));
    OrderedViewsManager::RemoveView(&y);
    EXPECT_TRUE(x.visible && z.visible);
}

TEST(OrderedViews, ASceneObjectComesBackWhenTheOneAboveLeaves) {
    Build("[{name: A, OrderedSceneObject: {}}, {name: B, OrderedSceneObject: {}}]");
    EXPECT_FALSE(At("A").IsActive());
    // Switching B off takes it out of the manager, and A, hidden but still listed, is shown again.
    At("B").SetActive(false);
    EXPECT_TRUE(At("A").IsActive());

    // Once the manager has shown it, the game's switches count again.
    At("A").SetActive(false);
    EXPECT_EQ(OrderedViewsManager::last(), nullptr);
    At("A").SetActive(true);
    EXPECT_EQ(OrderedViewsManager::last()->order, 1);
}

TEST(AdsState, KeepsToWhatIsSupportedAndRemembersIt) {
    using enum ADS::AdTypeFlags;
    EXPECT_EQ(AdsInterop::enabledAds(), Everything);
    EXPECT_FALSE(Preferences::Has("typesadsavailable"));
    AdsInterop::InitAndGetAd(Small | Interstitial, Small);
    // 3 is the two supported flags combined, not the enabled set, which is Small alone.
    EXPECT_EQ(Preferences::GetInt("typesadsavailable"), 3);
    // Rewarded is not among the supported flags, so the request leaves the enabled set as it was.
    AdsInterop::SetEnabledAds(Rewarded);
    EXPECT_EQ(AdsInterop::enabledAds(), Small);
}

TEST(Analytics, ReportsStartAndScreensOnPhonesOnly) {
    std::vector<std::string> sent;
    AnalyticsManager::OnLogEvent() +=
        {kNoOwner, [&](const std::string& name, AnalyticsManager::Fields* fields) {
             sent.push_back(name + AnalyticsManager::ConvertFieldsToString(fields));
         }};
    AnalyticsManager::Log("desktop");
    Device::Facts().platform = Platform::Android;
    RunFrames();
    Stage::MakeActive(Stage::CreateEmpty("None"));
    Stage::LoadNow("test/FlowSecond");
    AnalyticsManager::Log(std::string(41, 'x'));
    EXPECT_THAT(sent, ElementsAre("StartApplication", "LogScreenmessage:test/FlowSecond"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("1..40 characters")));
}

TEST(Analytics, ASinkThatThrowsCostsTheLaterSinksThatEventOnly) {
    Device::Facts().platform = Platform::Android;
    bool failing = true;
    std::vector<std::string> later;
    AnalyticsManager::OnLogEvent() += {kNoOwner, [&](const std::string&, AnalyticsManager::Fields*) {
                                           // The exchange makes this sink throw on the first event
                                           // alone, so 'Lost' stops here and 'Kept' reaches the
                                           // sink behind it.
                                           if (std::exchange(failing, false)) Throw();
                                       }};
    AnalyticsManager::OnLogEvent() +=
        {kNoOwner, [&](const std::string& name, AnalyticsManager::Fields*) { later.push_back(name); }};
    AnalyticsManager::Log("Lost");
    AnalyticsManager::Log("Kept");
    EXPECT_THAT(later, ElementsAre("Kept"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Analytics ►  ArgumentException - bad"));
}

}  // namespace
}  // namespace Jov
