#include "framework/framework.h"

namespace Jov {

void RegisterFramework() {}

}  // namespace Jov
