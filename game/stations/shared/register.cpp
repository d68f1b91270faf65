/*
 * Registers the shared masks and painting parts with the component registry, each under the name
 * given as a string.
 */
#include "game/stations/shared/register.h"

#include "game/stations/shared/mask_camera.h"
#include "game/stations/shared/touch_masks.h"

namespace game {

void RegisterSharedStationParts() {
    Registry::AddComponent<MaskCarWash>("MaskCarWash");
    Registry::AddComponent<MaskAlpha>("MaskAlpha");
    Registry::AddComponent<ExampleMask>("ExampleMask");

    Registry::AddComponent<MaskCamera>("MaskCamera");
    Registry::AddComponent<ObjectToPaint>("ObjectToPaint");
    Registry::AddComponent<Spray>("Spray");
    // These are aliases of the three types above, so each type is registered under a second name
    // and a change to one affects both.
    Registry::AddComponent<RapairCar::MaskCamera>("RapairCar::MaskCamera");
    Registry::AddComponent<RapairCar::ObjectToPaint>("RapairCar::ObjectToPaint");
    Registry::AddComponent<RapairCar::Spray>("RapairCar::Spray");
}

}  // namespace game
