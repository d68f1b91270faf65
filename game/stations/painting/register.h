#pragma once

namespace game {

void RegisterPainting();  // the paint shop and the body shop

}  // namespace game
