#pragma once

namespace Jov {

void RegisterHiddenWindow();

}  // namespace Jov
