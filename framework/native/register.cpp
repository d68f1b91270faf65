#include "framework/native/register.h"

#include "framework/native/notification_builder.h"
#include "framework/native/plugin_stand_ins.h"

namespace Jov {

void RegisterNative() {
    Registry::AddComponent<NotificationBuilder>("NotificationBuilder");
    AddPluginStandIns();
}

}  // namespace Jov
