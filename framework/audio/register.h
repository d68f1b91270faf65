#pragma once

namespace Jov {

void RegisterSound();

}  // namespace Jov
