#pragma once

namespace Jov {

void RegisterCore();

}  // namespace Jov
