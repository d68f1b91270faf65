#pragma once

#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/ui/graphic.h"
#include "game/game.h"

// Paying in cash with play money. The parts talk through static events, so a scene has one checkout.
namespace game {

// Keys of Jov::BufferManager. FuelCost holds an int.
NAMED_ENUM(Vars, FuelCost);

// A coin or a note.
class MoneyItem final : public Component {
public:
    static inline Event<Object&> OnItemDown;  // dropped

    float Value() const { return item_value; }

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;

    void Lock() { pay_ok = true; }
    void DragStart(const Gesture& gesture);
    void Drag(const Gesture& gesture);
    void DragEnd(const Gesture& gesture);

    bool pay_ok = false;
    bool focus = false;
    float z_pos = 5;  // from the camera, while dragged
    float item_value = 1;
};

// The pile of one kind of money, in the wallet or on the counter. Its items are its children, and
// are destroyed when it is disabled.
class MoneyItemHolder final : public Component {
public:
    NESTED_ENUM(HolderType, checkout, wallet);

    static inline Event<MoneyItem&> OnMoneyInCheckout;
    static inline Event<MoneyItem&> OnMoneyOutCheckout;

    HolderType Type() const { return holder_type; }
    const std::vector<Handle<Object>>& Items() const { return items_pool; }  // the topmost last
    void TakeItemBack(Object& item);

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnItemOverCheckout(Object& item) { Transfer(item, HolderType::checkout, OnMoneyInCheckout); }
    void OnItemOverWallet(Object& item) { Transfer(item, HolderType::wallet, OnMoneyOutCheckout); }
    void Transfer(Object& item, HolderType destination, const Event<MoneyItem&>& arrived);
    void AddItem(Object& item);
    void RemoveItem(Object& item);
    void PlaceItem(Object& item, int index);

    HolderType holder_type = HolderType::wallet;
    // With its radius R, items scatter within sqrt(R) of (-R/2, -R/2); 2.5 gives a full disc.
    Handle<CircleCollider> coll;
    int items_count = 10;
    Template item_prefab;  // its tag tells which items belong here
    std::vector<Handle<Object>> items_pool;
};

// Decides where a dropped item goes.
class MoneyDistributor final : public Component {
public:
    static inline Event<Object&> OnMoneyOverWallet;
    static inline Event<Object&> OnMoneyOverCheckout;

    const Collider& Checkout() const { return *checkout; }
    const Collider& Wallet() const { return *wallet; }

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;

    void OnItemDown(Object& item);
    void Offer(Object& item, MoneyItemHolder& holder);

    Handle<Collider> checkout;
    Handle<Collider> wallet;
};

// Keeps the price and the paid sum. It reads the price when enabled, and a price of 0 is paid at once:
// keep it inactive until the price is stored.
class CheckOutController final : public Component {
public:
    static inline Event<float, float> OnCashReceived;  // price, paid sum
    static inline Event<> OnPayOk;                     // the sum is exact
    static inline Event<> OnPaySuccess;                // two seconds later

    static float Payed() { return payed; }
    float ToPay() const { return to_pay; }

private:
    void OnEnable() override;

    void Add(MoneyItem& item);
    void Subtract(MoneyItem& item);
    Routine AnnounceAtEndOfFrame();
    void Announce();

    float to_pay = 0;
    static inline float payed = 0;
};

// The labels of price, paid sum and the sign between them.
class CashGUI final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnEnable() override;

    void Show(float price, float paid);

    Handle<UiText> to_pay_txt;
    Handle<UiText> payed_txt;
    Handle<UiText> sign_txt;
};

}  // namespace game
