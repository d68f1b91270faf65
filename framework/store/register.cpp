/*
 * Connects the store code to the framework: the update button by its name, the version check at
 * start-up, the app's store link for the UI.
 */
#include "framework/store/register.h"

#include "framework/core/settings.h"
#include "framework/store/check_version.h"
#include "framework/store/const_settings.h"
#include "framework/ui/hooks.h"

namespace Jov {

void RegisterStore() {
    Registry::AddComponent<UpdateAppButton>("UpdateAppButton");
    AwakeStatic::AddHook<&CheckVersionModule::StaticAwake>();
    UiHooks::store_page = &ConstSettings::GetApplicationMarketURL;
}

}  // namespace Jov
