/*
 * Enters two component types in the registry, each under the string name it is known by there.
 */
#include "framework/tools/hidden/register.h"

#include "framework/tools/hidden/hidden_information.h"

namespace Jov {

void RegisterHiddenWindow() {
    Registry::AddComponent<HiddenInformation>("HiddenInformation");
    Registry::AddComponent<HiddenInformation::PointerClickHandler>("HiddenPointerClickHandler");
}

}  // namespace Jov
