#pragma once

#include "game/game.h"

namespace game {

// Keeps a hint hand, and whatever lies below its object, at one size on every screen and in every scene:
// the size at which its picture is drawn for the usual camera of a 1920x1080 screen, whatever the camera
// or canvas that shows it and the scale of its parents. Its own scale keeps only its sign; children may
// still pulse.
class HandSize final : public Component {
private:
    // At once when it shows or moves to another parent, so that its first picture has the size too; and
    // after tweens and animation, which may scale the parents or move the camera.
    void OnEnable() override { Fit(); }
    void OnReparented() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

    void Fit();
};

}  // namespace game
