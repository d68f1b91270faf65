#pragma once

namespace Jov {

void RegisterUtilities();

}  // namespace Jov
