#pragma once

namespace Jov {

void RegisterStore();

}  // namespace Jov
