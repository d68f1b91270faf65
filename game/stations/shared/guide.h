#pragma once

#include <optional>

#include "game/tutorial/finger_swipe.h"

namespace game {

// A drag of an object to a place in the world or, without a place, a tap on it.
struct Move {
    static Move Tap(Object& item) { return {&item, std::nullopt}; }
    static Move Drag(Object& item, const Object& target) { return {&item, Vec2(target.Position())}; }

    Handle<Object> item;
    std::optional<Vec2> to;
};

// Knows the move that helps next, and shows it with one of two hands from ShowMove until HideMove.
// Playtest's players make the same moves, which proves that the hints lead to the end.
class Guide : public Component {
public:
    virtual std::optional<Move> NextMove() const = 0;  // none while there is nothing to do

    void Describe(Schema& schema) override;

protected:
    void ShowMove();  // may be called in every frame: the hand starts again only for another item
    void HideMove();

private:
    void SetDragged(const Handle<Object>& item);

    Handle<FingerSwipe> dragging_hand_;
    Handle<Object> drag_goal_;  // an empty object for that hand to aim at
    Handle<Object> tapping_hand_;
    Handle<Object> dragged_;
};

// Keeps up with the next move for as long as its object is active.
class StandingGuide : public Guide {
private:
    void OnUpdate() override { ShowMove(); }
    void OnDisable() override { HideMove(); }
};

}  // namespace game
