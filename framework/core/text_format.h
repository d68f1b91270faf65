#pragma once

#include "engine/core/named_enum.h"

namespace Jov {

// How text tables are written. `none` switches them off; `Obsolete` is CSV.
NAMED_ENUM(TextFormat, none = 0, JsonSingleRoot = 1, XmlSingleRoot = 2, Obsolete = 3, JsonSeveralRoot = 4,
           XmlSeveralRoot = 5);

}  // namespace Jov
