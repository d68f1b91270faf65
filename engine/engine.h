#pragma once

// What nearly every component needs. Drawing, animation, interface, input, physics, sound and the
// platform have their own headers.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
