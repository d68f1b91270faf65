#pragma once

#include "engine/input/gestures.h"
#include "game/game.h"

namespace game {

// The foam gun. It jumps to any finger on the screen.
class Pistol final : public Component {
public:
    static constexpr const char* kLoop = "hose water";

    static Event<>& onShowFinger();
    static Event<>& onHideFinger();

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    Routine Introduce();
    Routine OfferHint();
    void Ontap(const Gesture& touch);
    void OnDrag(const Gesture& touch);

    bool isFirstTup = false;  // the next touch hides the hint
};

}  // namespace game
