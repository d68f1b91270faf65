/*
 * Ties the components of the cash checkout and the reward counter to registry names; these are
 * separate strings, so renaming a class leaves them unchanged.
 */
#include "game/core/money/register.h"

#include "game/core/money/checkout.h"
#include "game/core/money/counter.h"

namespace game {

void RegisterMoney() {
    Registry::AddComponent<CashGUI>("CashGUI");
    Registry::AddComponent<CheckOutController>("CheckOutController");
    Registry::AddComponent<Counter>("Counter");
    Registry::AddComponent<MoneyDistributor>("MoneyDistributor");
    Registry::AddComponent<MoneyItem>("MoneyItem");
    Registry::AddComponent<MoneyItemHolder>("MoneyItemHolder");
}

}  // namespace game
