/*
 * Drives message boxes and the toast with taps and simulated time, then checks which texts show,
 * which listeners ran and which boxes still exist. A new fixture for each test gathers what the
 * listeners report in one list, so their order is checked too. Closing takes time, so where a
 * check stands between the RunSeconds calls matters.
 */
#include "framework/core/endless_rotation.h"
#include "framework/localization/languages.h"
#include "framework/ui/service_message.h"
#include "framework/ui/warning_panel.h"
#include "tests/framework/ui/dialog_fixture.h"

namespace {

using namespace Jov;
using namespace test;
using testing::ElementsAre;

const Vec2 kBackground(20, 360);

class Messages : public DialogTest {
protected:
    Messages() { Launch(); }

    // The lambda keeps its own copy of the event text, so the action may outlive the argument.
    Action Note(std::string event) {
        return {this, [this, event] { heard.push_back(event); }};
    }

    std::vector<std::string> heard;
};

TEST_F(Messages, BoxesStackAndOnlyTheTopOneShows) {
    const Handle<WarningPanel> first = &WarningPanel::Show("first", false).OnAccept(Note("accept"));
    const Handle<WarningPanel> second = &WarningPanel::Show("second", false);
    EXPECT_EQ(&WarningPanel::ShowWarningTryLater(), second.Get());
    EXPECT_THAT(Texts(), ElementsAre("second"));

    // With time stopped the box must still close, so its closing cannot depend on scaled time.
    Time::SetScale(0);
    WarningPanel::Hide();
    RunSeconds(1);
    EXPECT_FALSE(second);
    EXPECT_THAT(Texts(), ElementsAre("first"));
    EXPECT_TRUE(WarningPanel::IsShown());

    Tap(*first->accept_button);
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("accept"));
    EXPECT_FALSE(first || WarningPanel::IsShown());
}

TEST_F(Messages, ACoveredBoxThatIsClosingDoesNotBecomeCurrentAgain) {
    WarningPanel& below = WarningPanel::Show("below", false);
    WarningPanel::Show("above", false).HideMessage();
    RunSeconds(0.3f);
    below.HideMessage();
    // At the check below, the upper box is 0.6 seconds into its closing and the lower one only
    // 0.3. If the upper one goes first, the lower one must not count as shown while it is on its
    // way out.
    RunSeconds(0.3f);
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(Messages, TheBackgroundRunsEveryListenerBeforeItCloses) {
    // The second listener notes "b" only if the box still shows when it runs; closing first would
    // give "too late".
    WarningPanel::Show("box", true)
        .OnFadeClick(Note("a"), true)
        .OnFadeClick({this, [this] { heard.emplace_back(WarningPanel::IsShown() ? "b" : "too late"); }},
                     true);
    EXPECT_EQ(OrderedViewsManager::last(), nullptr);
    Tap(kBackground);
    EXPECT_THAT(heard, ElementsAre("a", "b"));
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(Messages, ATimedBoxClosesAcrossASceneSwitch) {
    const Handle<WarningPanel> box = &WarningPanel::Show("soon", true).HideMessage(3);
    // A negative delay means no timed close. The other box is due at 3 seconds, still exists at
    // 3.3 and is gone by 3.7.
    const Handle<WarningPanel> endless = &WarningPanel::Show("never", true).HideMessage(-15);
    SceneLoader::SwitchToScene(Scenes::Hangar);
    RunSeconds(3.3f);
    EXPECT_TRUE(box);
    RunSeconds(0.4f);
    EXPECT_TRUE(!box && endless);
}

TEST_F(Messages, TheToggleAndThePictureReportToTheirLatestListeners) {
    WarningPanel& box = WarningPanel::ShowNoConnection().OnAccept(Note("accept"), false);
    box.SetToggle("old", {this, [this] { heard.emplace_back("old"); }});
    // This replaces the first listener, so the tap reports "new" alone.
    box.SetToggle("new", {this, [this] { heard.emplace_back("new"); }}, false);
    RunSeconds(1);
    EXPECT_TRUE(box.image->sprite);
    EXPECT_NEAR(box.image->color.a, 0.25f, 0.03f);

    Tap(*box.toggle);
    Tap(*box.image);
    bool on = false;
    EXPECT_TRUE(box.TryGetToggleValue(on) && on);
    EXPECT_THAT(heard, ElementsAre("new", "accept"));
}

TEST_F(Messages, AKnownProgressEndsTheEndlessOne) {
    Languages::SetLanguage(Languages::Language::Russian);
    WarningPanel& box = WarningPanel::ShowPleaseWait();
    RunSeconds(0.3f);
    EXPECT_THAT(Texts(), ElementsAre("Пожалуйста, подождите"));
    EXPECT_NE(box.process_indicator->Owner().LocalAngle(), 0);

    box.SetProgress(0.4f);
    RunSeconds(0.3f);
    EXPECT_EQ(box.process_indicator->fill.amount, 0.4f);
    EXPECT_FALSE(box.process_indicator->Owner().Get<EndlessRotation>());
}

TEST_F(Messages, ShowingTheToastAgainCancelsItsTimedHide) {
    ServiceMessage::Show("brief", 2);
    RunSeconds(1);
    const UiRect& toast =
        UiRect::Of(ServiceMessage::Show("lasting").SetPosition(TextAnchor::UpperRight).Owner());
    // The first toast was due to hide at 2 seconds. This run ends at 3, so a timer left over from
    // it would have emptied the screen.
    RunSeconds(2);
    EXPECT_THAT(Texts(), ElementsAre("lasting"));
    EXPECT_LT(Distance(toast.WorldBounds().max, {1280, 720}), 0.1f);

    ServiceMessage::Hide(1);
    RunSeconds(1.1f);
    EXPECT_THAT(Texts(), ElementsAre());
}

}  // namespace
