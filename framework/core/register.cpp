/*
 * Enters three component types in the registry under fixed names and adds two start-up hooks.
 */
#include "framework/core/register.h"

#include "framework/core/endless_rotation.h"
#include "framework/core/ordered_views.h"
#include "framework/core/pause_manager.h"
#include "framework/core/service_fade.h"
#include "framework/core/settings.h"
#include "framework/core/tween_startup.h"

namespace Jov {

void RegisterCore() {
    Registry::AddComponent<EndlessRotation>("EndlessRotation");
    Registry::AddComponent<OrderedSceneObject>("OrderedSceneObject");
    Registry::AddComponent<ServiceFade>("ServiceFade");

    // When static awake is disabled, this hook leaves through the exception from AwakeStatic::Done
    // before it subscribes to anything.
    AwakeStatic::AddHook<&PauseManager::StaticAwake>();
    AwakeStatic::AddHook<&TweenStartup::StaticAwake>();
}

}  // namespace Jov
