#pragma once

#include "engine/platform/device.h"
#include "framework/native/native_notifications.h"

namespace Jov {

// Schedules a notification for tomorrow in the device's language. The authored `info.targetTime` is
// in minutes after the next midnight. A repeating notification is scheduled once for each id.
class NotificationBuilder final : public Component {
public:
    struct LocalizedNotify {
        DeviceLanguage lang = DeviceLanguage::English;
        std::string title;
        std::string message;

        void Describe(Schema& schema);
    };

    void Build();
    // In that language, else in English, else the first.
    std::optional<LocalizedNotify> SelectText(DeviceLanguage lang) const;
    void Describe(Schema& schema) override;

    bool awakeBuild = true;  // on Android, shortly after its creation, even if the scene has ended by then
    NativeNotifications::Builder info;
    std::vector<LocalizedNotify> localizedText;

private:
    void OnCreate() override;
};

}  // namespace Jov
