#pragma once

#include "game/game.h"

namespace game {

// Keeps a hint hand, and whatever lies below its object, at one size on every screen and in every scene:
// the size at which its picture is drawn for the usual camera of a 1920x1080 screen, whatever the camera
// or canvas that shows it and the scale of its parents. Its own scale keeps only its sign; children may
// still pulse.
class HandSize final : public Component {
private:
    // After tweens and animation, which may scale the parents.
    void OnLateUpdate() override;
};

}  // namespace game
