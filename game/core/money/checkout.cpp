/*
 * Lets a player pay a price by dragging coins and notes from a wallet to a counter. A dropped
 * MoneyItem raises OnItemDown, MoneyDistributor decides from its holder and position whether it
 * may move, and the holders then update their piles. The receiving holder reports the arrival to
 * CheckOutController, which changes the paid sum and announces it to CashGUI. Once the sum equals
 * the price, the items are locked and success follows after a delay.
 */
#include "game/core/money/checkout.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/buffer_manager.h"

namespace game {
namespace {

using HolderType = MoneyItemHolder::HolderType;

constexpr float kScaleOnCounter = 0.75f;
constexpr float kDepthStep = 0.01f;
constexpr float kLargestCoin = 2;
constexpr float kSuccessDelay = 2;
constexpr char kRefusalSound[] = "hp-43";
constexpr Color kGreen{0, 1, 0}, kCyan{0, 1, 1}, kYellow{1, 0.92f, 0.016f};

// Read anew at each call, while CheckOutController keeps the value it read when enabled. FuelCost
// must stay the same during a checkout, or the limit in Offer and the target in Announce would
// differ.
float StoredPrice() {
    return static_cast<float>(Jov::BufferManager::GetVar<int>(Vars::FuelCost));
}

std::string TagOf(const Template& item) {
    const Value* tag = item.Description().Find("tag");
    return tag ? tag->Text() : "";
}

float ValueOf(const Object& item) {
    return item.Require<MoneyItem>().Value();
}

void PlayMoneySound(const Object& item) {
    Jov::AudioController::PlaySound(ValueOf(item) > kLargestCoin ? "dengi" : "moneta");
}

}  // namespace

void MoneyItem::Describe(Schema& schema) {
    schema.Optional("z_pos", z_pos);
    schema.Optional("item_value", item_value, kCount);
}

void MoneyItem::OnEnable() {
    pay_ok = false;
    Listen(Gestures::DragStart(), {this, &MoneyItem::DragStart});
    Listen(Gestures::Drag(), {this, &MoneyItem::Drag});
    Listen(Gestures::DragEnd(), {this, &MoneyItem::DragEnd});
    Listen(CheckOutController::OnPayOk, {this, &MoneyItem::Lock});
}

// A drag that starts on this item sets `focus`; without it Drag and DragEnd ignore the gesture, so
// a locked item cannot be picked up. The scale returns to 1 because items on the counter lie at
// 0.75.
void MoneyItem::DragStart(const Gesture& gesture) {
    if (pay_ok || gesture.picked != &Owner()) return;
    focus = true;
    Owner().SetLocalScale(1);
    Drag(gesture);
}

void MoneyItem::Drag(const Gesture& gesture) {
    if (!focus || gesture.picked != &Owner()) return;
    const float depth = Gestures::ActiveCamera()->Owner().Position().z + z_pos;
    Owner().SetPosition(Vec3(gesture.WorldPosition(), depth));
}

void MoneyItem::DragEnd(const Gesture& gesture) {
    if (!focus || gesture.picked != &Owner()) return;
    focus = false;
    OnItemDown(Owner());
}

void MoneyItemHolder::Describe(Schema& schema) {
    schema.Optional("holder_type", holder_type);
    schema.Optional("items_count", items_count, kCount);
    schema.Required("item_prefab", item_prefab);
}

void MoneyItemHolder::OnCreate() {
    coll = &Owner().Require<CircleCollider>();
}

void MoneyItemHolder::OnEnable() {
    if (holder_type == HolderType::wallet) {
        for (int i = 0; i < items_count; ++i) AddItem(item_prefab.Instantiate(&Owner()));
    }
    Listen(MoneyDistributor::OnMoneyOverCheckout, {this, &MoneyItemHolder::OnItemOverCheckout});
    Listen(MoneyDistributor::OnMoneyOverWallet, {this, &MoneyItemHolder::OnItemOverWallet});
}

void MoneyItemHolder::OnDisable() {
    for (const auto& item : items_pool) item->Destroy();
    items_pool.clear();
}

// Each holder hears both events. One with another tag does nothing, one of the destination type
// adopts the item and reports it, and the opposite one drops it from its pool without destroying
// it, so either may run first. Two holders of the same type and tag would both adopt it.
void MoneyItemHolder::Transfer(Object& item, HolderType destination, const Event<MoneyItem&>& arrived) {
    if (item.Tag() != TagOf(item_prefab)) return;
    if (holder_type != destination) return RemoveItem(item);
    AddItem(item);
    arrived(item.Require<MoneyItem>());
}

void MoneyItemHolder::TakeItemBack(Object& item) {
    const auto found = std::find(items_pool.begin(), items_pool.end(), &item);
    if (found != items_pool.end()) PlaceItem(item, static_cast<int>(found - items_pool.begin()));
}

void MoneyItemHolder::AddItem(Object& item) {
    PlaceItem(item, static_cast<int>(items_pool.size()));
    items_pool.push_back(&item);
}

// Closes the gap in depth but keeps each item's spot. Three remaining items get z 0, -0.01 and
// -0.02, and the next one added goes to -0.04, so the newest stays topmost.
void MoneyItemHolder::RemoveItem(Object& item) {
    std::erase(items_pool, &item);
    for (int i = 0; i < std::ssize(items_pool); ++i) {
        items_pool[i]->SetLocalPosition(Vec3(Vec2(items_pool[i]->LocalPosition()), -i * kDepthStep));
    }
}

void MoneyItemHolder::PlaceItem(Object& item, int index) {
    item.SetParent(&Owner());
    item.SetLocalScale(holder_type == HolderType::wallet ? 1 : kScaleOnCounter);
    const float radius = coll->Radius();
    // The square root of a uniform number spreads items evenly over the disc instead of crowding
    // its centre. The angle is in radians: with a radius of 2.5 it runs to 6.25, just under a full
    // turn of 6.28.
    const float reach = std::sqrt(Random::Range(0.0f, radius));
    const float angle = Random::Range(0.0f, radius * radius);
    const Vec2 spot = reach * Vec2(std::cos(angle), std::sin(angle)) - radius / 2;
    item.SetLocalPosition(Vec3(spot, -(index + 1) * kDepthStep));
}

void MoneyDistributor::Describe(Schema& schema) {
    schema.Required("checkout", checkout);
    schema.Required("wallet", wallet);
}

void MoneyDistributor::OnEnable() {
    Listen(MoneyItem::OnItemDown, {this, &MoneyDistributor::OnItemDown});
}

// The parent tells where the item came from. A move from one side to the other counts; after a
// drop elsewhere the item returns to its own pile.
void MoneyDistributor::OnItemDown(Object& item) {
    Log::Info("OnItemDown " + item.Name());
    auto* holder = item.Parent() ? item.Parent()->Get<MoneyItemHolder>() : nullptr;
    if (!holder) return Log::Info("Holder for " + item.Name() + " is null");

    if (holder->Type() == HolderType::wallet && checkout->Contains(item.Position())) {
        Offer(item, *holder);
    } else if (holder->Type() == HolderType::checkout && wallet->Contains(item.Position())) {
        Log::Info("OnMoneyOverWallet");
        PlayMoneySound(item);
        OnMoneyOverWallet(item);
    } else {
        Log::Info("Take Item back");
        holder->TakeItemBack(item);
    }
}

void MoneyDistributor::Offer(Object& item, MoneyItemHolder& holder) {
    Log::Info(fmt::format("OnMoneyOverCheckout {}", ValueOf(item)));
    // With a price of 12 and 10 already paid, a 5 would make 15 and is refused, while a 2 makes
    // exactly 12 and passes.
    if (ValueOf(item) + CheckOutController::Payed() > StoredPrice()) {
        Jov::AudioController::StopSound(kRefusalSound);
        Jov::AudioController::PlaySound(kRefusalSound);
        holder.TakeItemBack(item);
        return;
    }
    PlayMoneySound(item);
    OnMoneyOverCheckout(item);
}

void CheckOutController::OnEnable() {
    Listen(MoneyItemHolder::OnMoneyInCheckout, {this, &CheckOutController::Add});
    Listen(MoneyItemHolder::OnMoneyOutCheckout, {this, &CheckOutController::Subtract});
    to_pay = StoredPrice();
    // The sum is static and outlives the component, so each checkout has to start it from zero.
    payed = 0;
    StartRoutine(AnnounceAtEndOfFrame());
}

void CheckOutController::Add(MoneyItem& item) {
    payed += item.Value();
    Announce();
}

void CheckOutController::Subtract(MoneyItem& item) {
    payed -= item.Value();
    Announce();
}

// By then everything that was enabled with the checkout listens.
Routine CheckOutController::AnnounceAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    Announce();
}

void CheckOutController::Announce() {
    OnCashReceived(to_pay, payed);
    // Price and items are whole amounts, which a float adds and subtracts exactly.
    if (to_pay != payed) return;
    Log::Info("Well done!");
    // MoneyItem::Lock answers this, so no new drag begins while the success delay runs.
    OnPayOk();
    Tween::After(kSuccessDelay, {this, [] { OnPaySuccess(); }}).Unscaled();
}

void CashGUI::Describe(Schema& schema) {
    schema.Optional("to_pay_txt", to_pay_txt);
    schema.Required("payed_txt", payed_txt);
    schema.Optional("sign_txt", sign_txt);
}

void CashGUI::OnEnable() {
    Listen(CheckOutController::OnCashReceived, {this, &CashGUI::Show});
}

// A price of 50 with 20 paid shows a yellow ">". The last case is reached only when a value is not
// a number, since then none of the comparisons holds.
void CashGUI::Show(float price, float paid) {
    const auto [sign, color] = price == paid  ? std::pair("=", kGreen)
                               : price < paid ? std::pair("<", kCyan)
                               : price > paid ? std::pair(">", kYellow)
                                              : std::pair("?", Color::White());
    if (to_pay_txt) to_pay_txt->text = fmt::to_string(price);
    payed_txt->text = fmt::to_string(paid);
    payed_txt->color = color;
    if (sign_txt) sign_txt->text = sign;
}

}  // namespace game
