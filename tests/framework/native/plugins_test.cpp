#include <cstdlib>

#include "engine/platform/preferences.h"
#include "engine/scene/stage.h"
#include "framework/native/notification_builder.h"
#include "framework/native/vibration.h"
#include "tests/support/support.h"

namespace test {
namespace {

using namespace Jov;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Phone : public testing::Test {
protected:
    // The tests start as Android, since the wrapper makes no vibration call on Linux.
    Phone() { Device::Facts().platform = Platform::Android; }
};

TEST_F(Phone, VibratesOnlyOnAndroidAndWhileSwitchedOn) {
    std::vector<std::int64_t> durations;
    BridgedClass::AddStandIn(Vibration::kPluginClass, [&](const std::string&, const auto& arguments) {
        // std::get throws if an argument is anything but a 64-bit integer, so the type handed to
        // the plugin is checked too.
        for (const auto& argument : arguments) durations.push_back(std::get<std::int64_t>(argument));
        return std::nullopt;
    });
    // With the stored switch at 0 the first call is swallowed. SetEnabled then stores 1, which
    // lets 20 through, and the change of platform stops 30.
    Preferences::SetInt("vibroEnabled", 0);
    Vibration::Vibrate(10);
    Vibration::SetEnabled(true, true);
    Vibration::Vibrate(20);
    Vibration::Cancel();
    Device::Facts().platform = Platform::Linux;
    Vibration::Vibrate(30);

    EXPECT_THAT(durations, ElementsAre(20));
    EXPECT_THAT(Traced("call", "name"),
                ElementsAre(EndsWith("Devazorez.Vibrate"), EndsWith("Devazorez.Stop")));
    EXPECT_EQ(Preferences::GetInt("vibroEnabled"), 1);
}

TEST_F(Phone, AMissingOrFailingPluginIsLoggedOnceAndLeftAlone) {
    BridgedClass::RemoveStandIn(Vibration::kPluginClass);
    BridgedClass::AddStandIn(NativeNotifications::kPluginClass,
                             [](auto&, auto&) -> BridgedClass::Result { throw BridgeError("broken"); });
    // Both attempts run into the same faults, yet the list below holds one report for the
    // vibration plugin and one pair for the notifications.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Vibration::Vibrate(20);
        Vibration::SetEnabled(true);
        EXPECT_EQ(NativeNotifications::GetAllNotifications(), std::nullopt);
    }
    EXPECT_FALSE(Vibration::IsEnabled());
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(HasSubstr("Devazorez class not found!\n"),
                    "NativeNotifications: Exeption in method getAllSavedNotificationsString with 1 args\n",
                    HasSubstr("broken")));
}

TEST_F(Phone, ANotificationReachesThePluginAsJsonOnceItHasATime) {
    NativeNotifications::Builder notification;
    notification.id = 7;
    notification.title = "\"Hi\"";
    notification.Build();
    // Without a target time, Build logs an error and calls no plugin, as the trace below shows
    // only the second attempt.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("without target time")));
    notification.DelaySeconds(60).Build();

    EXPECT_THAT(Traced("call", "name"),
                ElementsAre(EndsWith(".cancelObsoleteNotifications"), EndsWith(".initNotification")));
    // The target time is the test clock plus the delay: 1768478400000 + 60 * 1000 = 1768478460000
    // milliseconds.
    EXPECT_EQ(
        NativeNotifications::GetAllNotifications(),
        R"({"id":7,"title":"\"Hi\"","message":"","targetTime":1768478460000,"repeatRate":0,"intentInfo":"",)"
        R"("sound":1,"visibleIcon":1,"url":"","backgroundName":"jov_style_1",)"
        R"("smallIconName":"ic_notify_small_gamepad","styleName":"jov_notification_default"})"
        "\n");
}

TEST_F(Phone, AReminderIsForTomorrowMorningHoweverOftenItIsBuiltAndOutlivesItsScene) {
    // POSIX writes the offset with the opposite sign, so EAST-3 is three hours ahead of UTC. The
    // 600 minutes after midnight are 10:00 local time, or 7:00 UTC.
    setenv("TZ", "EAST-3", 1);
    // The reminder has no German text, so the English one is expected.
    Device::Facts().language = DeviceLanguage::German;
    Build(R"(
- name: Reminder
  NotificationBuilder:
    info: {id: 5, targetTime: 600}
    localizedText: [{lang: Russian, title: Привет}, {lang: English, title: Hello}])");
    At<NotificationBuilder>("Reminder").Build();
    At<NotificationBuilder>("Reminder").Build();
    const std::string twice = *NativeNotifications::GetAllNotifications();
    // Two builds give two equal lines, so half of the text is one notification.
    const std::string once = twice.substr(0, twice.size() / 2);
    EXPECT_THAT(once, HasSubstr(R"("title":"Hello","message":"","targetTime":1768546800000,)"));  // 7:00 UTC

    Stage::LoadNow("test/silent");
    RunSeconds(3.1f);
    // A third equal line has arrived although the scene is gone and nothing here called Build
    // again.
    EXPECT_EQ(NativeNotifications::GetAllNotifications(), once + once + once);
}

TEST_F(Phone, ARepeatingReminderIsScheduledOnceButRetriedWhileItHasNoText) {
    Build("- {name: Reminder, NotificationBuilder: {awakeBuild: false, info: {repeatRate: 86400000}}}");
    auto& reminder = At<NotificationBuilder>("Reminder");
    reminder.Build();
    EXPECT_THAT(TakeErrors(), ElementsAre("NotificationBuilder: localized text for not found."));
    // A build without text must not count as done, or the later ones would be skipped.
    EXPECT_THAT(Traced("call"), IsEmpty());

    reminder.localizedText = {{DeviceLanguage::French, "Salut"}};
    reminder.Build();
    reminder.Build();
    EXPECT_THAT(Traced("call", "name"), testing::Contains(EndsWith(".initNotification")).Times(1));
    // This stored mark, kept per notification id, is what remains of the first successful build.
    EXPECT_EQ(Preferences::GetString("BuildNotify_" + std::to_string(reminder.info.id)), "1");
}

}  // namespace
}  // namespace test
