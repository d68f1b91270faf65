/*
 * Works out the next hint from the present state of the cogwheel puzzle or the engine bay, and
 * stores no progress of its own. It returns no move when nothing is left to suggest or when an
 * item to be dragged in the bay is out of view.
 */
#include "game/stations/workshop/guides.h"

namespace game::Workshop {
namespace {

// The bin and the trays wait beyond the edge until their turn comes.
std::optional<Move> DragIfInView(Object& item, Object& target) {
    const auto view = Camera::Main()->View();
    if (!view.Contains(item.Position()) || !view.Contains(target.Position())) return std::nullopt;
    return Move::Drag(item, target);
}

}  // namespace

void CogwheelGuide::Describe(Schema& schema) {
    Guide::Describe(schema);
    schema.Required("puzzle", puzzle_);
}

std::optional<Move> CogwheelGuide::NextMove() const {
    if (puzzle_->IsSolved()) return std::nullopt;
    // Every axis is checked for a wrong cogwheel before an empty one is filled, because the
    // misplaced one may be what another axis needs. With the first axis empty and the second
    // wrong, the hint is a tap on the second.
    for (const auto& axis : puzzle_->Axes()) {
        const auto placed = axis->ActiveCogwheel();
        if (placed && placed->Owner().Name() != axis->IntendedCogwheel()) return Move::Tap(axis->Owner());
    }
    for (const auto& axis : puzzle_->Axes()) {
        if (axis->ActiveCogwheel()) continue;
        for (const auto& cogwheel : puzzle_->Tray()) {
            if (cogwheel->Owner().Name() == axis->IntendedCogwheel())
                return Move::Drag(cogwheel->Owner(), axis->Owner());
        }
    }
    return std::nullopt;
}

void EngineBayGuide::Describe(Schema& schema) {
    Guide::Describe(schema);
    schema.Required("bay", bay_);
}

std::optional<Move> EngineBayGuide::NextMove() const {
    for (const auto& button : {bay_->fixMotor, bay_->fixWire}) {
        if (button->Owner().IsActiveSelf()) return Move::Tap(button->Owner());
    }
    for (const auto& part : bay_->details) {
        // A part under exchange holds back the liquids, even when ExchangeMove finds no move.
        if (part->PlayPazleGame()) return ExchangeMove(*part);
    }
    for (const auto& liquid : bay_->waterOilManager->Liquids()) {
        if (liquid.marker.IsActiveSelf()) return DragIfInView(liquid.bottle.Owner(), liquid.Filler());
    }
    return std::nullopt;
}

std::optional<Move> EngineBayGuide::ExchangeMove(const DetailController& part) const {
    // Until it is thrown away the part goes to the bin; after that a hint needs both a highlight
    // and a button.
    if (!part.Hide()) return DragIfInView(part.Owner(), bay_->trashcan->Owner());
    const SpriteRenderer* gap = bay_->HighlightOf(part.DetailName());
    if (!gap || !bay_->brokenDetailButton) return std::nullopt;
    return DragIfInView(bay_->brokenDetailButton->Owner(), gap->Owner());
}

}  // namespace game::Workshop
