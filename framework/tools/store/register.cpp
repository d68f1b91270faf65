/*
 * Registers the update button component and hooks the version check's StaticAwake into
 * AwakeStatic.
 */
#include "framework/tools/store/register.h"

#include "framework/core/settings.h"
#include "framework/tools/store/check_version.h"

namespace Jov {

void RegisterStore() {
    Registry::AddComponent<UpdateAppButton>("UpdateAppButton");
    AwakeStatic::AddHook<&CheckVersionModule::StaticAwake>();
}

}  // namespace Jov
