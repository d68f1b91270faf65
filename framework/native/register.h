#pragma once

namespace Jov {

void RegisterNative();

}  // namespace Jov
