#pragma once

#include <set>

#include "game/game.h"

namespace playtest {

using namespace engine;

// The only way in which playtest acts on the game. Positions are screen pixels from the bottom left;
// they are rounded and kept on the screen, so that a recorded run replays exactly.
class Hand {
public:
    static constexpr float kChildSpeed = 0.9f;  // screen heights a second

    void Down(Vec2 at, int finger = 0);
    void Move(Vec2 to, int finger = 0);
    void Up(int finger = 0);
    void LiftAll();
    void Key(const std::string& name);
    void SetBackground(bool background);

    // Gestures of the first finger, at a child's pace.
    Routine Tap(Vec2 at);
    Routine Hold(Vec2 at, float seconds);
    Routine Glide(Vec2 to, float speed = kChildSpeed);  // of a finger that is down
    Routine Drag(Vec2 from, Vec2 to);

    Vec2 Position() const { return position_; }  // of the first finger
    bool IsDown(int finger = 0) const { return down_.contains(finger); }

    // Every act, as a line of a script.
    Event<const std::string&> acted;

private:
    Vec2 Place(const char* verb, Vec2 point, int finger);

    std::set<int> down_;
    Vec2 position_{0};
};

}  // namespace playtest
