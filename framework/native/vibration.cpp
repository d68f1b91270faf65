/*
 * Sends vibration calls to the Android plugin as long as one state, shared by the functions here,
 * is Enabled. The state is read from the preferences at first use, changed by SetEnabled and set
 * to PluginMissing by a failed call.
 */
#include "framework/native/vibration.h"

#include "engine/platform/class_bridge.h"
#include "engine/platform/preferences.h"
#include "framework/core/next_frame_call.h"

namespace Jov::Vibration {
namespace {

constexpr const char* kEnabledKey = "vibroEnabled";
enum class State { Disabled = 0, Enabled = 1, PluginMissing = -5 };

State& ValidState() {
    // Without a stored value the default 1 means enabled; a stored number other than 1 means
    // disabled.
    static State valid_state = Preferences::GetInt(kEnabledKey, 1) == 1 ? State::Enabled : State::Disabled;
    return valid_state;
}

void CallPlugin(const std::string& method, const BridgedClass::Arguments& arguments) {
    if (!IsEnabled() || !IsAllowPlatform(Device::Facts().platform)) return;
    const bool worked = Utils::Try(fmt::format("Vibration: {} class not found!\n", kPluginClass), [&] {
        // Made at the first call and then kept for later ones.
        static const BridgedClass native_android_class(kPluginClass);
        native_android_class.Call(method, arguments);
    });
    if (!worked) ValidState() = State::PluginMissing;
}

}  // namespace

bool IsAllowPlatform(Platform platform) {
    return platform == Platform::Android;
}

bool IsEnabled() {
    return ValidState() == State::Enabled;
}

void SetEnabled(bool enabled, bool save_settings) {
    if (save_settings) {
        Preferences::SetInt(kEnabledKey, enabled ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // A choice made after PluginMissing can still be saved and is announced, but IsEnabled stays
    // false.
    if (ValidState() != State::PluginMissing) ValidState() = enabled ? State::Enabled : State::Disabled;
    Utils::Try("Vibration", [&] { OnVibroEnabled().Invoke(enabled); });
}

Multicast<bool>& OnVibroEnabled() {
    static Multicast<bool> listeners;
    return listeners;
}

void Vibrate(std::int64_t milliseconds) {
    CallPlugin("Vibrate", {milliseconds});
}

void Cancel() {
    CallPlugin("Stop", {});
}

}  // namespace Jov::Vibration
