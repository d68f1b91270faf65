/*
 * Passes events of the analytics hub to two services, the engine's and the app SDK's, each through
 * its own Log. Both sides treat screen views apart, send the start and close events bare, and
 * convert fields to types that their service takes. They are handed the same fields, so what the
 * engine's side rewrites is what the app's side then reads.
 */
#include "framework/analytics/analytics_sinks.h"

#include "engine/core/utf8.h"
#include "engine/sdk/analytics.h"
#include "framework/core/settings.h"
#include "framework/core/text.h"

namespace Jov::AnalyticsLog {
namespace {

using Analytics::AppService;
using Analytics::EngineService;
using Fields = AnalyticsManager::Fields;
using FieldValue = AnalyticsManager::FieldValue;

constexpr std::size_t kLongestEventName = 40;
constexpr std::size_t kLongestText = 100;
constexpr char kScreenClass[] = "game.scene";

bool IsAlwaysBare(const std::string& event) {
    return event == NameOf(AnalyticsEvents::StartApplication) ||
           event == NameOf(AnalyticsEvents::CloseApplication);
}

bool IsScreenView(const std::string& event) {
    return event == NameOf(AnalyticsEvents::LogScreen);
}

bool IsEmpty(const Fields* fields) {
    return !fields || fields->empty();
}

// The result refers into `fields`, so it lasts only as long as the entry does. Null fields and a
// missing 'message' both throw, inside the Utils::Try of the calling Log.
const FieldValue& MessageOf(const Fields* fields) {
    if (!fields) throw ArgumentNullException("fields");
    const auto found = std::ranges::find(*fields, "message", &Fields::value_type::first);
    if (found == fields->end()) throw ArgumentException("The field 'message' is missing.", "fields");
    return found->second;
}

std::vector<EngineService::Field> ConvertForEngine(Fields& fields) {
    std::vector<EngineService::Field> converted;
    for (auto& [name, value] : fields) {
        if (const auto* integer = std::get_if<std::int32_t>(&value)) {
            converted.push_back({name, *integer});
        } else if (const auto* number = std::get_if<float>(&value)) {
            converted.push_back({name, *number});
        } else if (!std::holds_alternative<std::monostate>(value)) {
            // 64-bit integers, doubles and whatever else is left become text, which is written
            // back into the caller's fields: a double 2.5 then reaches the app's side as a string,
            // not a number. Empty values are skipped here, whereas ParameterOf sends them as 0.
            value = AnalyticsManager::ConvertValueToString(value);
            converted.push_back({name, std::get<std::string>(value)});
        }
    }
    return converted;
}

void SendToEngine(const std::string& event, Fields* fields) {
    EngineService& service = EngineService::Current();
    if (IsScreenView(event)) {
        if (IsEmpty(fields)) return;
        // A separate Fields carries the message under the name 'screen', so the conversion leaves
        // the caller's fields as they were, with the 'message' that SendToApp looks for.
        Fields screen{{"screen", MessageOf(fields)}};
        service.CustomEvent(event, ConvertForEngine(screen));
    } else if (IsAlwaysBare(event) || IsEmpty(fields)) {
        service.CustomEvent(event);
    } else {
        service.CustomEvent(event, ConvertForEngine(*fields));
    }
}

AppService::Parameter ParameterOf(const std::string& name, const FieldValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return {name, std::int64_t{0}};
    if (const auto* integer = std::get_if<std::int32_t>(&value)) return {name, std::int64_t{*integer}};
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return {name, *integer};
    if (const auto* number = std::get_if<float>(&value)) return {name, double{*number}};
    if (const auto* number = std::get_if<double>(&value)) return {name, *number};
    const std::string text = AnalyticsManager::ConvertValueToString(value);
    // Trimmed before it is cut, so blanks at the ends use up none of the limit: 3 spaces and 100
    // letters keep all 100 letters.
    return {name, std::string(Utf8::Left(Utils::Trimmed(text), kLongestText))};
}

void SendToApp(const std::string& event, const Fields* fields) {
    AppService& service = AppService::Current();
    if (IsScreenView(event)) {
        service.SetCurrentScreen(AnalyticsManager::ConvertValueToString(MessageOf(fields)), kScreenClass);
    } else if (IsAlwaysBare(event) || IsEmpty(fields)) {
        service.LogEvent(event);
    } else {
        std::vector<AppService::Parameter> parameters;
        for (const auto& [name, value] : *fields) parameters.push_back(ParameterOf(name, value));
        service.LogEvent(event, parameters);
    }
}

}  // namespace

void AnalyticsEngineLog::Subscrbe() {
    AwakeStatic::Done();
    // Both settings precede the subscription, so no event goes through Log to the service before
    // they are made.
    EngineService::Current().SetLimitUserTracking(true);
    EngineService::Current().SetDeviceStatistics(false);
    AnalyticsManager::OnLogEvent() += &Log;
}

void AnalyticsEngineLog::Log(const std::string& event, Fields* fields) {
    Utils::Try("Engine analytics", [&] { SendToEngine(event, fields); });
}

void AnalyticsAppSdkLog::Subscribe() {
    AwakeStatic::Done();
    AnalyticsManager::OnLogEvent() += &Log;
}

void AnalyticsAppSdkLog::Log(const std::string& event, Fields* fields) {
    // The name is cut first, so the comparisons in SendToApp see the shortened one.
    Utils::Try("App analytics",
               [&] { SendToApp(std::string(Utf8::Left(event, kLongestEventName)), fields); });
}

}  // namespace Jov::AnalyticsLog
