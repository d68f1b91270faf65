/*
 * Every update compares the typed text with the price and moves the hint onto the key that
 * continues it, or hides the hint when there is none.
 */
#include "game/stations/refuel/terminal_guide.h"

namespace game {

void TerminalGuide::Describe(Schema& schema) {
    schema.Required("terminal", terminal_);
    schema.Required("digit_keys", digit_keys_);
    schema.Required("clear_key", clear_key_);
    schema.Required("start_key", start_key_);
    schema.Required("hint", hint_);
    schema.Required("cashier", cashier_);
    schema.Operation("Cheer", this, &TerminalGuide::Cheer);
}

const Object* TerminalGuide::NextKey() const {
    if (!terminal_->IsOn()) return nullptr;
    const std::string price = std::to_string(terminal_->Price());
    const std::string& typed = terminal_->Typed();
    if (typed == price) return start_key_.Get();
    if (!price.starts_with(typed)) return clear_key_.Get();
    // The returns above leave typed as a shorter prefix of the price, so the index is in range:
    // with price 45 and "4" typed, price[1] is '5' and key 5 is hinted. With nothing typed it is
    // the first digit.
    return digit_keys_.at(price[typed.size()] - '0').Get();
}

void TerminalGuide::OnUpdate() {
    const Object* key = NextKey();
    hint_->SetActive(key != nullptr);
    if (key) hint_->SetPosition(key->Position());
}

}  // namespace game
