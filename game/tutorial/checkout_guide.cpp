/*
 * Shows a price as pips and, after a pause, hints at the next piece to pay with. Every cash report
 * updates the sum owed, redraws the pips and restarts the wait; an exact payment makes the cashier
 * cheer. A drag hides the hint and its end starts the wait again. ShowHint asks NextPiece when the
 * wait is over, so it goes by the wallet as it is then.
 */
#include "game/tutorial/checkout_guide.h"

#include "game/tutorial/finger_swipe.h"

namespace game {
namespace {

constexpr std::string_view kGrip = "Grip";

}  // namespace

void CheckoutGuide::Describe(Schema& schema) {
    schema.Required("pips", pips);
    schema.Required("hole", hole);
    schema.Required("pip", pip);
    schema.Required("finger", finger);
    schema.Required("carried", carried);
    schema.Optional("timeWait", timeWait, kLasting);
    schema.Required("cashier", cashier);
    schema.Required("stars", stars);
}

void CheckoutGuide::OnEnable() {
    Listen(CheckOutController::OnCashReceived, {this, &CheckoutGuide::OnCashReceived});
    Listen(Gestures::DragStart(), {this, &CheckoutGuide::StopHint});
    Listen(Gestures::DragEnd(), {this, &CheckoutGuide::AwaitHint});
    cashier->SetAnimation(0, "Idle", true);
}

void CheckoutGuide::OnDisable() {
    StopHint();
}

void CheckoutGuide::OnCashReceived(float price, float paid) {
    owed_ = price - paid;
    ShowPips(price, paid);
    AwaitHint();
    // The wait has begun even when nothing is owed, but NextPiece then finds no piece and ShowHint
    // does nothing.
    if (owed_ != 0) return;
    cashier->SetAnimation(0, "Cheer", true);
    stars->Play();
}

void CheckoutGuide::ShowPips(float price, float paid) {
    int counted = 0;
    for (Object* five : pips->Children()) {
        // With a price of 7 and 3 paid, the first five shows three pips and two holes. The second
        // five starts at 5, so it shows too, with two holes and its other three spots hidden.
        five->SetActive(counted < price);
        for (Object* spot : five->Children()) {
            spot->SetActive(counted < price);
            spot->Require<SpriteRenderer>().sprite = counted < paid ? pip : hole;
            ++counted;
        }
    }
}

void CheckoutGuide::StopHint() {
    hint_timer_.Kill();
    finger->Off();
    carried->sprite = nullptr;
}

void CheckoutGuide::AwaitHint() {
    StopHint();
    hint_timer_ = Tween::After(timeWait, {this, &CheckoutGuide::ShowHint});
}

void CheckoutGuide::ShowHint() {
    Object* piece = NextPiece();
    if (!piece) return;
    carried->sprite = piece->Child(0).Require<SpriteRenderer>().sprite;
    // A piece that others may cover in part says where it shows for sure.
    Object* grip = piece->Find(kGrip);
    finger->SetStartPosition(grip ? grip : piece);
    finger->On();
}

Object* CheckoutGuide::NextPiece() const {
    Object* best = nullptr;
    float best_value = 0;
    for (const auto* pile : Owner().GetAllInChildren<MoneyItemHolder>()) {
        if (pile->Type() != MoneyItemHolder::HolderType::wallet || pile->Items().empty()) continue;
        Object& piece = *pile->Items().back();
        const float value = piece.Require<MoneyItem>().Value();
        // Owing 7 with piles of 1, 5 and 10, it picks the 5. Among equal values the first pile
        // found wins.
        if (value > owed_ || value <= best_value) continue;
        best = &piece;
        best_value = value;
    }
    return best;
}

}  // namespace game
