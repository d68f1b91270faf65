/*
 * Registers the placed banner as a component that goes by the name "PlacedBanner".
 */
#include "engine/sdk/register.h"

#include "engine/scene/registry.h"
#include "engine/sdk/advertising.h"

namespace engine {

void RegisterSdks() {
    Registry::AddComponent<Advertising::PlacedBanner>("PlacedBanner");
}

}  // namespace engine
