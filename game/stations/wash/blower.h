#pragma once

#include "engine/render/particle_emitter.h"
#include "engine/ui/pointer_events.h"
#include "game/game.h"

namespace game {

// The air blower. It starts at a tap, or by itself after a while, and ends the visit.
class Flow final : public Component, public PointerListener {
public:
    static Event<>& OnWashComplite();
    static Event<>& onRedy();    // it has arrived and waits for the tap
    static Event<>& onFinish();  // it was tapped

    void MoveAndStart();
    bool HasStarted() const { return _isActive; }

    void Describe(Schema& schema) override;

private:
    void OnPointerClick(const PointerEvent& click) override;

    void AwaitTap();
    void ActiveFlow();
    Routine HideFrow();
    void GoToTheRoad();

    Handle<ParticleEmitter> _wind;
    bool _isActive = false;
};

}  // namespace game
