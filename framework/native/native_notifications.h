#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/class_bridge.h"
#include "framework/framework.h"

// Local notifications through the Android plugin. After one failure no call is made for the rest of the run.
namespace Jov::NativeNotifications {

inline constexpr const char* kPluginClass = "com.dozavuzudu.notification.Notification";

HostActivity GetActivity();
void CallNative(const std::string& nameMethod, const BridgedClass::Arguments& args);
// Off Android this counts as a failure.
std::optional<std::string> CallNativeForText(const std::string& nameMethod,
                                             const BridgedClass::Arguments& args);
void CancelObsoleteNotifications();
std::optional<std::string> GetAllNotifications();

// One notification. The plugin receives these fields as JSON, by these names and in this order.
struct Builder {
    static constexpr int kNoId = -1;

    int id = kNoId;
    std::string title;
    std::string message;
    std::int64_t targetTime = 0;  // milliseconds since 1970, UTC
    std::int64_t repeatRate = 0;  // 0: shown once
    std::string intentInfo;
    int sound = 1;
    int visibleIcon = 1;
    std::string url;
    std::string backgroundName = "jov_style_1";
    std::string smallIconName = "ic_notify_small_gamepad";
    std::string styleName = "jov_notification_default";

    Builder() = default;
    Builder(std::string title_text, std::string message_text);  // obsolete; draws the id at once

    Builder& DelayMillis(std::int64_t delay);
    Builder& DelaySeconds(std::int64_t delay);
    Builder& TargetTime(Time::Date time);
    void DrawMissingId();
    // Hands it to the plugin; a second call sends it again under the same id.
    void Build();

    void Describe(Schema& schema);
};

}  // namespace Jov::NativeNotifications
