#pragma once

#include "engine/render/camera.h"
#include "engine/ui/pointer_events.h"
#include "game/game.h"

namespace game {

namespace TireService_2 {
class GameManager;
}

// The wheel wrench. The director puts it on the current bolt; dragging clockwise round it turns it.
class Whrence final : public Component, public DragListener {
public:
    static Event<>& onBoltFinish();

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnDrag(const PointerEvent& event) override;

    void Turn();
    void FinishBolt();

    Handle<TireService_2::GameManager> _gameManager;
    Handle<Object> wrenchCenterPosition;
    Handle<Object> _movableTransform;
    Handle<Object> finger;  // the hint
    Handle<Camera> _camera;

    Handle<Object> triangle, circle, pentagon, square;  // the heads of bolts 1 to 4, found by these names
    float lastAngle = 125;
    int countToOpen = 0;
    bool isRedy = true;
};

}  // namespace game
