/*
 * Draws a car's damage by swapping attachments on its skeleton, where each panel has one slot for
 * its whole look and one for its broken look. Fault codes pass through kPanels, which turns them
 * into a panel type and its two slot names. Loose panels report being held and put back, and the
 * body's broken slot empties or fills again to match. Slot changes go through Body(), so a car
 * with a skeleton of its own reuses the same logic.
 */
#include "game/stations/workshop/car.h"

#include "game/core/game_settings.h"

namespace game {
namespace Workshop {
namespace {

struct PanelSlots {
    DetailType type;
    const char* whole;
    const char* broken;
};

// In the order of RepairableCar::Fault.
constexpr std::array<PanelSlots, 5> kPanels{{{DetailType::bottom, CarBase::bottom, CarBase::brokenBottom},
                                             {DetailType::trunk, CarBase::trunk, CarBase::brokenTrunk},
                                             {DetailType::hood, CarBase::hood, CarBase::brokenHood},
                                             {DetailType::roof, CarBase::roof, CarBase::brokenRoof},
                                             {DetailType::door, CarBase::door, CarBase::brokenDoor}}};

// The type has to be listed in kPanels, since the search result is dereferenced directly.
const PanelSlots& SlotsOf(DetailType type) {
    return *std::ranges::find(kPanels, type, &PanelSlots::type);
}

}  // namespace

void RepairableCar::Describe(Schema& schema) {
    CarBase::Describe(schema);
    schema.Optional("carrId", carrId);
    schema.Required("smoke", smoke);
    schema.Optional("brokenHoodColorSprite", brokenHoodColorSprite);
    schema.Optional("hoodAnimator", hoodAnimator);
    schema.Optional("brokenDetails", brokenDetails);
}

void RepairableCar::OnEnable() {
    for (const auto& part : brokenDetails) {
        Listen(part->HoldItem, {this, &RepairableCar::HideBrokenDetail});
        Listen(part->PutBackItem, {this, &RepairableCar::ShowBrokenDetail});
    }
}

Color RepairableCar::Paint() const {
    const auto& paints = GameSettings::GetColorDict();
    return paints.contains(color) ? paints.at(color) : Color::White();
}

// The count, the motor flag and the slots start afresh on each call. The codes {2, 4} then give a
// count of 2, a broken motor and a broken door; a code listed twice is counted twice.
void RepairableCar::SetBrokenDetails(const std::vector<int>& codes) {
    quantityBrokenDetails = 0;
    brokenMotor = false;
    for (const PanelSlots& panel : kPanels) ShowDamage(panel.type, false);
    ShowSlot(window, true);
    for (const int code : codes) {
        // The range check comes before the cast because Break uses the code as an index into the
        // five entries of kPanels.
        if (code >= kBottom && code <= kDoor) Break(static_cast<Fault>(code));
    }
}

void RepairableCar::Break(Fault fault) {
    const DetailType type = kPanels[fault].type;
    ++quantityBrokenDetails;
    // The motor shares its entry with the hood: it smokes and leaves the hood's slots alone, yet
    // the loop below still marks and paints the loose hood.
    if (fault == kMotor) {
        brokenMotor = true;
        smoke->Play();
    } else {
        ShowDamage(type, true);
    }
    for (const auto& part : brokenDetails) {
        if (part->type != type) continue;
        part->broken = true;
        part->Ren->color = Paint();
    }
}

void RepairableCar::MakeOrder() {
    Body().SetAnimation(0, "Idle", false);
    CarBase::MakeOrder();
}

void RepairableCar::MoveAway() {
    CarBase::MoveAway();
    for (const auto& part : brokenDetails) part->Ren->SetEnabled(false);
}

void RepairableCar::HideBrokenDetail(DetailType type) {
    ShowSlot(SlotsOf(type).broken, false);
}

void RepairableCar::ShowBrokenDetail(DetailType type) {
    ShowSlot(SlotsOf(type).broken, true);
}

void RepairableCar::ShowNewDetail(DetailType type) {
    ShowSlot(SlotsOf(type).whole, true);
}

void RepairableCar::HideAllBrokenDetails() {
    for (const auto& part : brokenDetails) part->Owner().SetLocalScale(0);
}

void RepairableCar::ShowDamage(DetailType type, bool damaged) {
    ShowSlot(SlotsOf(type).whole, !damaged);
    ShowSlot(SlotsOf(type).broken, damaged);
}

void RepairableCar::ShowSlot(const char* slot, bool shown) {
    Body().SetAttachment(slot, shown ? slot : "");
}

void Car::OnEnable() {
    SetColor();
    RepairableCar::OnEnable();
}

}  // namespace Workshop

void CarWorkshop::Describe(Schema& schema) {
    RepairableCar::Describe(schema);
    schema.Required("skeleton", skeleton);
}

void CarWorkshop::GetCar() {
    CarBase::GetCar();
    skeleton->SetAnimation(0, "Riding", true);
}

void CarWorkshop::MoveAway() {
    RepairableCar::MoveAway();
    skeleton->SetAnimation(0, "Riding", true);
}

void CarWorkshop::SetBrokenDetails(const std::vector<int>& codes) {
    RepairableCar::SetBrokenDetails(codes);
    // Both changes have to follow the base call, which shows the window and leaves the hood whole
    // for a motor fault.
    ShowSlot(window, false);
    if (BrokenMotor()) ShowDamage(DetailType::hood, true);
}

}  // namespace game
