#pragma once

namespace game {

void RegisterSharedStationParts();

}  // namespace game
