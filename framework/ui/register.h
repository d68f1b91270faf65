#pragma once

namespace Jov {

void RegisterDialogs();

}  // namespace Jov
