#include "game/stations/workshop/guides.h"

namespace game::Workshop {
namespace {

// The bin and the trays wait beyond the edge until their turn comes.
Guide::Move DragIfInView(Object& item, Object& target) {
    const auto view = Camera::Main()->View();
    if (!view.Contains(item.Position()) || !view.Contains(target.Position())) return {};
    return {&item, &target};
}

}  // namespace

void Guide::Describe(Schema& schema) {
    schema.Required("swipe", swipe_);
    schema.Required("tap", tap_);
}

void Guide::OnUpdate() {
    if (const Move move = NextMove(); move != shown_) Show(move);
}

void Guide::Show(const Move& move) {
    shown_ = move;
    swipe_->Off();
    tap_->SetActive(move.target && !move.item);
    if (move.item) {
        swipe_->SetStartPosition(move.item);
        swipe_->SetTarget(move.target);
        swipe_->On();
    } else if (move.target) {
        tap_->SetPosition(move.target->Position());
    }
}

void CogwheelGuide::Describe(Schema& schema) {
    Guide::Describe(schema);
    schema.Required("puzzle", puzzle_);
}

Guide::Move CogwheelGuide::NextMove() const {
    if (puzzle_->IsSolved()) return {};
    for (const auto& axis : puzzle_->Axes()) {
        const auto placed = axis->ActiveCogwheel();
        if (placed && placed->Owner().Name() != axis->IntendedCogwheel()) return {nullptr, &axis->Owner()};
    }
    for (const auto& axis : puzzle_->Axes()) {
        if (axis->ActiveCogwheel()) continue;
        for (const auto& cogwheel : puzzle_->Tray()) {
            if (cogwheel->Owner().Name() == axis->IntendedCogwheel())
                return {&cogwheel->Owner(), &axis->Owner()};
        }
    }
    return {};
}

void EngineBayGuide::Describe(Schema& schema) {
    Guide::Describe(schema);
    schema.Required("bay", bay_);
}

Guide::Move EngineBayGuide::NextMove() const {
    for (const auto& button : {bay_->fixMotor, bay_->fixWire}) {
        if (button->Owner().IsActiveSelf()) return {nullptr, &button->Owner()};
    }
    for (const auto& part : bay_->details) {
        if (part->PlayPazleGame()) return ExchangeMove(*part);
    }
    for (const auto& liquid : bay_->waterOilManager->Liquids()) {
        if (liquid.marker.IsActiveSelf()) return DragIfInView(liquid.bottle.Owner(), liquid.Filler());
    }
    return {};
}

Guide::Move EngineBayGuide::ExchangeMove(const DetailController& part) const {
    if (!part.Hide()) return DragIfInView(part.Owner(), bay_->trashcan->Owner());
    const SpriteRenderer* gap = bay_->HighlightOf(part.DetailName());
    if (!gap || !bay_->brokenDetailButton) return {};
    return DragIfInView(bay_->brokenDetailButton->Owner(), gap->Owner());
}

}  // namespace game::Workshop
