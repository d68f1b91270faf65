#pragma once

#include "engine/ui/controls.h"
#include "framework/scenes/scenes.h"
#include "game/core/sprite_touch_handler.h"

namespace game {

// Reports each press on the car that is to be refuelled.
class TapOnCollider final : public Component {
public:
    // The refuelling station's car derives from this; every collider on or below it counts.
    class Tank {
    protected:
        ~Tank() = default;
    };

    static Event<>& OnTapTank();

private:
    void OnUpdate() override;

    Handle<Object> hit;  // by the latest press
};

// Switches scene when its collider is pressed.
class SceneLoaderHandler final : public Component, public PressListener {
public:
    void Describe(Schema& schema) override { schema.Required("scene", scene); }

private:
    void OnPress() override;

    Jov::Scenes scene = Jov::Scenes::None;
};

// Reveals a button after the right number of taps on each of two sprites, within two seconds.
class SecretButton final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void CountFirst() { Count(count_1); }
    void CountSecond() { Count(count_2); }
    void Count(int& taps);

    Handle<SpriteTouchHandler> handler_1, handler_2;
    Handle<Button> nextButton;
    int Count_1 = 0, Count_2 = 0;  // wanted
    int count_1 = 0, count_2 = 0;  // so far
    Tween tween;                   // the two seconds
};

}  // namespace game
