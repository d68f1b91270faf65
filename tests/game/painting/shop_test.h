/*
 * Short ways for the painting tests to reach the shop's director, paint mask, pots and hint
 * finger. Objects are looked up again on each call, so the station must be running first.
 */
#pragma once

#include "game/stations/painting/shop_director.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace test {

inline const game::ShopDirector& Director() {
    return At<game::ShopDirector>("Director");
}

inline game::MaskCamera& CurrentMask() {
    return Director().Car().CurrentObjectToPaint()->Mask();
}

inline Object& Pot(game::CarColor paint) {
    return At("Colors/Panel/" + NameOf(paint));
}

inline void Pick(game::CarColor paint) {
    Tap(*Pot(paint).Find("Button"));
}

inline game::CarColor OtherThan(game::CarColor paint) {
    return paint == game::CarColor::Red ? game::CarColor::Green : game::CarColor::Red;
}

inline bool FingerShows() {
    return At<SpriteRenderer>("Hints/Finger/Finger/Hand").IsRunning();
}

// Whether that alone gets the car painted.
inline bool SprayWhereTheFingerLeads() {
    // Gives up after 30 strokes or when no finger comes within 4 seconds. Success is read from the
    // spray being no longer ready, so giving up early with paint still to do returns false.
    if (!RunUntil([] { return Director().GetSpray().IsReady(); })) return false;
    for (int stroke = 0; stroke < 30; ++stroke) {
        if (!RunUntil(FingerShows, 4) || !Director().GetSpray().IsReady()) break;
        Drag("Spray/Can", Spot::InWorld(At("Hints/Target").Position()));
        RunSeconds(1.1f);
    }
    return !Director().GetSpray().IsReady();
}

}  // namespace test
