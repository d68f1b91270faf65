/*
 * Makes the utility components known to the registry, each under a name equal to that of its
 * class.
 */
#include "framework/utility/register.h"

#include "framework/utility/scene_helpers.h"

namespace Jov {

void RegisterUtilities() {
    Registry::AddComponent<Utility::DestroyWithDelay>("DestroyWithDelay");
    Registry::AddComponent<Utility::NoInternetPlug>("NoInternetPlug");
    Registry::AddComponent<Utility::ObsoletedTemplateComponent>("ObsoletedTemplateComponent");
}

}  // namespace Jov
