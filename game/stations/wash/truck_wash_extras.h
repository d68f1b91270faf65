#pragma once

#include "engine/render/particle_emitter.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer_events.h"
#include "game/game.h"

// Pieces that no code refers to: each works where a scene holds it.
namespace game {

// A toy that squirts when tapped.
class DecorPistol final : public Component, public PointerListener {
public:
    void Describe(Schema& schema) override { schema.Required("_spray", _spray); }

private:
    void OnPointerClick(const PointerEvent&) override { _spray->Play(); }

    Handle<ParticleEmitter> _spray;
};

// Only holds the rain's effects, which start by themselves when they appear.
class RainController final : public Component {
public:
    void ActiveRain() {}

    void Describe(Schema& schema) override;

private:
    std::vector<Handle<ParticleEmitter>> particles;
};

// For trying things out: a key throws a copy of a template, which needs a Body, into the air.
class Spawn final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnUpdate() override;

    Template objectToSpawn;
    Handle<Object> spawnPoint;
    std::string spawnKey = "space";
};

}  // namespace game
