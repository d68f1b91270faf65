#pragma once

#include "game/core/sprite_touch_handler.h"
#include "game/game.h"

namespace game {

// Makes the scene's `show` calls when the screen has been left alone for a while, and its `hide` calls at
// the next touch. It watches only while its object is active. With a `target`, the hint waits while the
// target ignores touches, and comes as soon as it takes them if the screen has been left alone. It also
// waits while its object moves on the screen, as on a panel that slides in.
class IdleHint final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnUpdate() override;
    void OnDisable() override {
        StartOver();
        place_.reset();
    }
    void StartOver();
    bool Moved();  // on the screen since the last frame

    float wait_ = 3;
    bool once_ = false;  // the first touch ends it for good
    Handle<SpriteTouchHandler> target_;
    Event<> show_, hide_;
    float idle_seconds_ = 0;
    bool shown_ = false;
    std::optional<Vec2> place_;  // on the screen, in the last frame
};

}  // namespace game
