#include "tools/playtest/players/checkout.h"

#include "game/tutorial/checkout_guide.h"

namespace playtest {
namespace {

constexpr float kPauseSeconds = 0.3f;

// The wallet holds enough ones that nothing ever has to be taken back.
Object* NextPiece() {
    const auto* guide = World::Find<game::CheckoutGuide>();
    return guide ? guide->NextPiece() : nullptr;
}

}  // namespace

bool IsCheckoutOpen() {
    return World::Find<game::CheckOutController>() != nullptr;
}

Routine PayAtCheckout(Hand& hand) {
    while (const Object* piece = NextPiece()) {
        const Rect counter = World::Find<game::MoneyDistributor>()->Checkout().Bounds();
        // The zone reaches beyond a narrow screen; its near part is always in view.
        const Vec2 spot(Lerp(counter.min.x, counter.max.x, 0.25f), Lerp(counter.min.y, counter.max.y, 0.25f));
        co_await DragOnto(hand, *piece, OnScreen(spot));
        co_await Wait::RealSeconds(kPauseSeconds);
    }
}

}  // namespace playtest
