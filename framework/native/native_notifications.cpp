/*
 * Collects a notification's fields in a Builder, turns them into JSON and passes that to the
 * Android plugin by method name. The plugin calls go through CallNativeForText, which looks the
 * class up, logs what goes wrong and then clears a flag shared by the whole namespace, which stops
 * later calls. Build needs a target time beforehand, from the field itself, TargetTime or one of
 * the Delay methods.
 */
#include "framework/native/native_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

namespace Jov::NativeNotifications {
namespace {

// Holds 1 once the first Build has come to cancelling the obsolete notifications.
constexpr const char* kObsoleteCancelledKey = "ObsoleteNotifications";
constexpr int kFirstId = 50;
constexpr int kEndOfIds = 1500;

// Turns false with the first failed call and is not set back to true.
bool valid_class = true;

bool IsAndroid() {
    return Device::Facts().platform == Platform::Android;
}

std::optional<BridgedClass> FindPlugin() try {
    return BridgedClass(kPluginClass);
} catch (const BridgeError&) {
    Log::Error(fmt::format("NativeNotifications: {} class not found", kPluginClass));
    return std::nullopt;
}

std::string ToJson(const Builder& builder) {
    // ordered_json keeps the order written here; plain json would sort the names alphabetically.
    const nlohmann::ordered_json fields = {
        {"id", builder.id},
        {"title", builder.title},
        {"message", builder.message},
        {"targetTime", builder.targetTime},
        {"repeatRate", builder.repeatRate},
        {"intentInfo", builder.intentInfo},
        {"sound", builder.sound},
        {"visibleIcon", builder.visibleIcon},
        {"url", builder.url},
        {"backgroundName", builder.backgroundName},
        {"smallIconName", builder.smallIconName},
        {"styleName", builder.styleName},
    };
    return fields.dump();
}

std::string Summary(const Builder& builder) {
    return fmt::format(
        "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: {}\n"
        "Small Icon: {}\nIcon: {}\nTarget URL: {}",
        builder.id, builder.title, builder.message, builder.targetTime, builder.repeatRate, builder.styleName,
        builder.backgroundName, builder.smallIconName, builder.visibleIcon, builder.url);
}

}  // namespace

HostActivity GetActivity() {
    return {};
}

void CallNative(const std::string& nameMethod, const BridgedClass::Arguments& args) {
    // Tested here too, because off Android CallNativeForText would clear valid_class.
    if (IsAndroid()) CallNativeForText(nameMethod, args);
}

std::optional<std::string> CallNativeForText(const std::string& nameMethod,
                                             const BridgedClass::Arguments& args) {
    try {
        const auto plugin = valid_class && IsAndroid() ? FindPlugin() : std::nullopt;
        // Success leaves here, even with an empty answer; a missing class, an exception and a
        // foreign platform run on to the line that clears the flag.
        if (plugin) return plugin->Call(nameMethod, args);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("NativeNotifications: Exeption in method {} with {} args\n", nameMethod,
                               args.size()));
        LogEscapedException(error);
    }
    valid_class = false;
    return std::nullopt;
}

void CancelObsoleteNotifications() {
    CallNative("cancelObsoleteNotifications", {GetActivity()});
}

std::optional<std::string> GetAllNotifications() {
    return CallNativeForText("getAllSavedNotificationsString", {GetActivity()});
}

Builder::Builder(std::string title_text, std::string message_text)
    : title(std::move(title_text)), message(std::move(message_text)) {
    DrawMissingId();
}

Builder& Builder::DelayMillis(std::int64_t delay) {
    // Starts from Time::Today() each time and replaces an earlier target: DelaySeconds(5) followed
    // by DelaySeconds(10) adds 10000 ms, not 15000.
    TargetTime(Time::Today());
    targetTime += delay;
    return *this;
}

Builder& Builder::DelaySeconds(std::int64_t delay) {
    return DelayMillis(delay * 1000);
}

Builder& Builder::TargetTime(Time::Date time) {
    targetTime = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return *this;
}

void Builder::DrawMissingId() {
    if (id == kNoId) id = Random::Range(kFirstId, kEndOfIds);
}

void Builder::Build() {
    if (Preferences::GetInt(kObsoleteCancelledKey) != 1) {
        // Marked before the call, so the cancelling is not repeated in a later Build or run,
        // whatever the plugin answers.
        Preferences::SetInt(kObsoleteCancelledKey, 1);
        CancelObsoleteNotifications();
    }
    // 0 is the field's initial value and counts as a time not set; nothing is sent then.
    if (targetTime == 0)
        return Log::Error("NativeNotifications: Unable to build a notification without target time.");
    // Has to precede ToJson, or the id -1 would be sent.
    DrawMissingId();
    CallNative("initNotification", {GetActivity(), ToJson(*this)});
    if (Device::Facts().is_development_build) Log::Info(Summary(*this));
}

void Builder::Describe(Schema& schema) {
    schema.Optional("id", id);
    schema.Optional("title", title);
    schema.Optional("message", message);
    schema.Optional("targetTime", targetTime);
    schema.Optional("repeatRate", repeatRate);
    schema.Optional("intentInfo", intentInfo);
    schema.Optional("sound", sound);
    schema.Optional("visibleIcon", visibleIcon);
    schema.Optional("url", url);
    schema.Optional("backgroundName", backgroundName);
    schema.Optional("smallIconName", smallIconName);
    schema.Optional("styleName", styleName);
}

}  // namespace Jov::NativeNotifications
