/*
 * Enters the render components in the scene registry, each under a literal name. Renaming a class
 * does not change its string, and a new component needs its own line in RegisterRender.
 */
#include "engine/render/register.h"

#include "engine/render/camera.h"
#include "engine/render/cord_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterRender() {
    Registry::AddComponent<Camera>("Camera");
    Registry::AddComponent<SpriteRenderer>("SpriteRenderer");
    Registry::AddComponent<CordRenderer>("CordRenderer");
    Registry::AddComponent<WorldText>("WorldText");
    Registry::AddComponent<ParticleEmitter>("ParticleEmitter");
}

}  // namespace engine
