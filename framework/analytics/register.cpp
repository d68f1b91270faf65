/*
 * Hooks the two analytics listeners into start-up, the engine's before the first scene and the
 * app's at the default stage.
 */
#include "framework/analytics/register.h"

#include "framework/analytics/analytics_sinks.h"
#include "framework/core/settings.h"

namespace Jov {

void RegisterAnalytics() {
    AwakeStatic::AddHook<&AnalyticsLog::AnalyticsEngineLog::Subscrbe>(Registry::Startup::BeforeFirstScene);
    AwakeStatic::AddHook<&AnalyticsLog::AnalyticsAppSdkLog::Subscribe>();
}

}  // namespace Jov
