/*
 * Works out a helpful next move in the cogwheel puzzle on each update and points a hint at it. A
 * wrongly filled axis comes first and gets a tap; otherwise an empty axis gets a swipe from its
 * cogwheel in the tray. The move on display is remembered, so a running hint is not restarted
 * while the move stays the same.
 */
#include "game/stations/workshop/cogwheel_guide.h"

namespace game::Workshop {

void CogwheelGuide::Describe(Schema& schema) {
    schema.Required("puzzle", puzzle_);
    schema.Required("swipe", swipe_);
    schema.Required("tap", tap_);
}

CogwheelGuide::Move CogwheelGuide::NextMove() const {
    if (puzzle_->IsSolved()) return {};
    for (const auto& axis : puzzle_->Axes()) {
        const auto& placed = axis->ActiveCogwheel;
        if (placed && placed->Owner().Name() != axis->IntendedCogwheel()) return {nullptr, &axis->Owner()};
    }
    for (const auto& axis : puzzle_->Axes()) {
        if (axis->ActiveCogwheel) continue;
        for (const auto& cogwheel : puzzle_->Tray()) {
            if (cogwheel->Owner().Name() == axis->IntendedCogwheel())
                return {&cogwheel->Owner(), &axis->Owner()};
        }
    }
    return {};
}

void CogwheelGuide::OnUpdate() {
    if (const Move move = NextMove(); move != shown_) Show(move);
}

// An empty move turns both hints off and empties shown_, so after OnDisable the next real move
// counts as new and is shown again.
void CogwheelGuide::Show(const Move& move) {
    shown_ = move;
    swipe_->Off();
    tap_->SetActive(move.axis && !move.cogwheel);
    if (move.cogwheel) {
        swipe_->SetStartPosition(move.cogwheel);
        swipe_->SetTarget(move.axis);
        swipe_->On();
    } else if (move.axis) {
        tap_->SetPosition(move.axis->Position());
    }
}

}  // namespace game::Workshop
