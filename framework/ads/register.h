#pragma once

namespace Jov {

void RegisterAds();

}  // namespace Jov
