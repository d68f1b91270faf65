/*
 * Checks what the two analytics services receive for the same event. The fixture listens to the
 * trace, turns each call into one line of text and subscribes both sinks; CallsFor then sends an
 * event and returns the lines it caused. The engine sink runs before the app sink on the same set
 * of fields, so what the first one changes reaches the second.
 */
#include "framework/analytics/analytics_sinks.h"

#include "engine/platform/device.h"
#include "tests/support/support.h"

namespace test {
namespace {

using namespace Jov::AnalyticsLog;
using Jov::AnalyticsManager;
using Fields = AnalyticsManager::Fields;
using testing::ElementsAre;

class Sinks : public testing::Test, public Tracked {
protected:
    Sinks() {
        Trace::Stream() +=
            {this, [this](const Trace::Record& record) {
                 if (record.Text("service") != "analytics") return;
                 std::string call = record.Text("name");
                 // The arguments are expected in the last field of the record, as a list of
                 // strings; std::get throws if it holds another type.
                 for (const auto& arg : std::get<std::vector<std::string>>(record.fields.back().value)) {
                     call += " " + arg;
                 }
                 calls_.push_back(call);
             }};
        Device::Facts().platform = Platform::Android;
        AnalyticsEngineLog::Subscrbe();
        AnalyticsAppSdkLog::Subscribe();
    }

    std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }
    std::vector<std::string> CallsFor(const std::string& event, Fields fields) {
        // Drops the calls made at the start, which would otherwise be mixed with those of this
        // event.
        calls_.clear();
        AnalyticsManager::Log(event, &fields);
        return TakeCalls();
    }

private:
    std::vector<std::string> calls_;
};

TEST_F(Sinks, TheStartAndScreenViewsReachBothServices) {
    RunFrames(2);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Engine.SetLimitUserTracking true", "Engine.SetDeviceStatistics false",
                            "Engine.CustomEvent StartApplication", "App.LogEvent StartApplication"));
    EXPECT_THAT(CallsFor("CloseApplication", {{"ignored", 1}}),
                ElementsAre("Engine.CustomEvent CloseApplication", "App.LogEvent CloseApplication"));
    EXPECT_THAT(CallsFor("LogScreen", {{"message", "Hangar"}}),
                ElementsAre("Engine.CustomEvent LogScreen screen='Hangar'",
                            "App.SetCurrentScreen Hangar game.scene"));

    // Without a message there is no screen name, so neither service is called, and one error is
    // logged.
    EXPECT_THAT(CallsFor("LogScreen", {}), ElementsAre());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("App analytics")));
}

TEST_F(Sinks, TheAppSinkGetsTheFieldsAsTheEngineSinkLeftThem) {
    // The first letter takes two bytes in UTF-8, so kept is 100 characters but 101 bytes: the
    // app's limit counts characters, after the leading spaces are removed.
    const std::string kept = "я" + std::string(99, 'x'), text = "  " + kept + "cut";
    EXPECT_THAT(
        CallsFor("Custom", {{"z", 1}, {"long", std::int64_t{2}}, {"f", 0.5f}, {"none", {}}, {"t", text}}),
        ElementsAre("Engine.CustomEvent Custom z=1 long='2' f=0.5 t='" + text + "'",
                    "App.LogEvent Custom z=1 long='2' f=0.5 none=0 t='" + kept + "'"));

    // Sent straight to the app sink, the 64-bit value stays the number 2^40. Above, the engine
    // sink had already turned it into the text '2'. The name is cut from 45 to 40 letters.
    Fields wide{{"long", std::int64_t{1} << 40}, {"double", 2.0}};
    AnalyticsAppSdkLog::Log(std::string(45, 'e'), &wide);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("App.LogEvent " + std::string(40, 'e') + " long=1099511627776 double=2.0"));
}

}  // namespace
}  // namespace test
