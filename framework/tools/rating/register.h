#pragma once

namespace Jov {

void RegisterRating();

}  // namespace Jov
