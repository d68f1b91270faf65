#pragma once

#include "tools/playtest/hand.h"

namespace playtest {

// Random touches of several fingers, drawn to whatever can be touched.
class Scribbler {
public:
    // No finger lands on an object with one of these tags.
    Scribbler(Hand& hand, std::uint64_t seed, std::vector<std::string> spared_tags)
        : hand_(hand), dice_(seed), spared_tags_(std::move(spared_tags)) {}

    void Scribble();  // before a frame

private:
    static constexpr int kFingers = 3;

    void Look();
    Vec2 ChoosePoint();
    bool IsSpared(Vec2 point) const;

    Hand& hand_;
    Dice dice_;
    std::vector<std::string> spared_tags_;
    std::vector<Rect> sights_;  // what could be touched at the latest look
    double next_look_ = 0;
    std::array<Vec2, kFingers> positions_;
    std::array<Vec2, kFingers> targets_;
};

// Tags that scenes give to what leaves a visit, and to the button that ends the game.
inline constexpr char kWayOutTag[] = "WayOut";
inline constexpr char kConfirmQuitTag[] = "ConfirmQuit";

}  // namespace playtest
