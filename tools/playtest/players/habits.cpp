/*
 * Holds two habits: one guided touch, and strokes across an area.
 */
#include "tools/playtest/players/habits.h"

namespace playtest {

Routine Follow(Hand& hand, const game::Guide& guide) {
    const auto move = guide.NextMove();
    if (!move) co_return;
    Routine touch = move->to ? DragOnto(hand, *move->item, OnScreen(*move->to)) : TapOn(hand, *move->item);
    co_await touch;
}

Routine Scrub(Hand& hand, Rect area, int rows, std::function<bool()> done) {
    for (int row = 0; row < rows; ++row) {
        const float y = Lerp(area.max.y, area.min.y, (float(row) + 0.5f) / float(rows));
        // Each row starts on the side where the last one ended: right then left, next left then
        // right. `done` is asked before a stroke, never during it.
        for (const int side : {row % 2, 1 - row % 2}) {
            if (!done()) co_await hand.Glide(OnScreen(Vec2(side ? area.min.x : area.max.x, y)));
        }
    }
    hand.Up();
}

}  // namespace playtest
