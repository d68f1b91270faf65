#pragma once

namespace Jov {

void RegisterScenes();

}  // namespace Jov
