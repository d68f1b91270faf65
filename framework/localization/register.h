#pragma once

namespace Jov {

void RegisterLocalization();

}  // namespace Jov
