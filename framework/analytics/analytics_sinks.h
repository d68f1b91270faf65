#pragma once

#include "framework/core/analytics_manager.h"

// The two listeners of the analytics hub. The engine's subscribes before the first scene and the app's
// after it, so the engine's hears every event first.
namespace Jov::AnalyticsLog {

class AnalyticsEngineLog {
public:
    static void Subscrbe();  // start-up hook
    // Turns the values that its service cannot take into text, in `fields` itself.
    static void Log(const std::string& event, AnalyticsManager::Fields* fields);
};

class AnalyticsAppSdkLog {
public:
    static void Subscribe();  // start-up hook
    static void Log(const std::string& event, AnalyticsManager::Fields* fields);
};

}  // namespace Jov::AnalyticsLog
