#include "framework/native/plugin_stand_ins.h"

#include "framework/native/native_notifications.h"
#include "framework/native/vibration.h"

namespace Jov {
namespace {

BridgedClass::Result AnswerForNotifications(const std::string& method,
                                            const BridgedClass::Arguments& arguments) {
    static std::string saved;
    // Argument 0 is the activity, argument 1 the JSON.
    if (method == "initNotification") saved += std::get<std::string>(arguments.at(1)) + "\n";
    if (method == "getAllSavedNotificationsString") return saved;
    return std::nullopt;
}

}  // namespace

void AddPluginStandIns() {
    BridgedClass::AddStandIn(Vibration::kPluginClass);
    BridgedClass::AddStandIn(NativeNotifications::kPluginClass, &AnswerForNotifications);
}

}  // namespace Jov
