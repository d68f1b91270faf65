#pragma once

namespace Jov {

void RegisterAnalytics();

}  // namespace Jov
