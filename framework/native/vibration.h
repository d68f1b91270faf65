#pragma once

#include <cstdint>

#include "engine/platform/device.h"
#include "framework/core/safe_event.h"

// Vibration through the Android plugin. Elsewhere only the switch works; a failing plugin turns
// vibration off for the rest of the run.
namespace Jov::Vibration {

inline constexpr const char* kPluginClass = "daz.edavazoviv.erudaredaridare.Devazorez";

bool IsAllowPlatform(Platform platform);
bool IsEnabled();
void SetEnabled(bool enabled, bool save_settings = false);
Multicast<bool>& OnVibroEnabled();

void Vibrate(std::int64_t milliseconds);
void Cancel();

}  // namespace Jov::Vibration
