#pragma once

#include "engine/ui/graphic.h"
#include "game/game.h"

namespace game {

// The look of the key that starts the pump or the card terminal. Its scene values are its machine's.
class StartKey {
public:
    // Green, and after a while it pulses.
    void ShowReady();
    // Red, and back at its own size.
    void ShowIdle();
    void StopPulse();  // wherever it is
    void Settle();     // ends the pulse at its own size

    Object& Owner() const { return *startButton; }
    void Describe(Schema& schema);

private:
    Handle<Object> startButton;
    Handle<UiImage> startButtonImage;
    SpriteRef greenStartButton, redStartButton;
};

}  // namespace game
