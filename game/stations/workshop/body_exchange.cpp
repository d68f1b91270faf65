// The car screen's exchange of body panels: the broken ones go into the trash can, then the right
// replacements come from the kit panel.

#include "game/stations/shared/sounds.h"
#include "game/stations/workshop/car_repairs_manager.h"
#include "game/stations/workshop/tutorial_manager.h"

namespace game::Workshop {
namespace {

constexpr float kSecondsBeforeKits = 1;
constexpr float kFitRadius = 2;

// The piece of "hatchback-door" with that number, or "".
std::string PieceOf(std::string_view id, int number) {
    // Each pass drops everything up to the first dash. For "hatchback-door", 0 gives "hatchback",
    // 1 gives "door", and 2 gives an empty string because no dash is left.
    for (; number > 0; --number) {
        const auto dash = id.find('-');
        id = dash == id.npos ? "" : id.substr(dash + 1);
    }
    return std::string(id.substr(0, id.find('-')));
}

}  // namespace

void CarRepairsManager::ControllerBrokenDetail(DetailsController& part) {
    TutorialManager::Instance()->SetState(gameState::carRepairBrokenDetails);
    const Vec3 can = trashcan->Owner().Position();
    if (glm::distance(part.Owner().Position(), can) > radiusTrashcan) return part.TurnBack();

    PlayTrashSound();
    part.HideObj(can);
    // Equality with the car's total starts the timer once; OfferKits then sets the count back to
    // zero.
    if (++quantityDetailsInTrashcan == car->QuantityBrokenDetails()) {
        Tween::After(kSecondsBeforeKits, {this, &CarRepairsManager::OfferKits}).Unscaled();
    }
    part.onCar = false;
}

void CarRepairsManager::OfferKits() {
    quantityDetailsInTrashcan = 0;
    trashcan->HideTrashcan();
    panel->ShowPanel();
    playAudio("n-49");
    car->HideAllBrokenDetails();
    TutorialManager::Instance()->SetState(gameState::carRepairNewDetails);
}

// The button's ID holds the car model and then the panel type. A wrong model is refused, and so is
// a second choice while chooseDetail is set, which ControllerNewDetail clears at the drop.
void CarRepairsManager::ChooseDetail(game::ChooseDetail& button) {
    const auto own_kit = std::ranges::find(kits, car->CarrId(), &KitDetails::KitId);
    if (own_kit != kits.end()) kit = *own_kit;
    if (PieceOf(button.DetailID, 0) != car->CarrId() || chooseDetail) {
        PlayMistakeSound();
        Log::Info("Эта деталь не подходит, для этой машины");
        return;
    }
    chooseDetail = true;
    const auto type = ParseEnum<DetailType>(PieceOf(button.DetailID, 1));
    if (type && kit) newDetail->Become(*type, kit->SpriteOf(*type));
    newDetail->Ren->color = car->Paint();
    newDetail->StartDrag();
    currentButtonNewDetailPanel = &button;
    button.Owner().SetLocalScale(0);
}

// TryToFit must come before TurnBack, which moves the carried panel away and removes its picture.
// A fit clears currentButtonNewDetailPanel, so the last line brings the button back only after a
// miss.
void CarRepairsManager::ControllerNewDetail() {
    TutorialManager::Instance()->SetState(gameState::carRepairNewDetails);
    newDetail->StopDrag();
    TryToFit();
    if (std::ranges::none_of(car->BodyParts(), &DetailsController::broken)) FinishExchange();

    newDetail->TurnBack();
    chooseDetail = false;
    if (currentButtonNewDetailPanel) currentButtonNewDetailPanel->Owner().SetLocalScale(1);
}

void CarRepairsManager::TryToFit() {
    for (const auto& part : car->BodyParts()) {
        // Measured from the panel's place on the car, not from where it is now, since a broken
        // panel has been moved to the trash can.
        const bool near = glm::distance(part->startPosition, newDetail->Owner().Position()) <= kFitRadius;
        if (!near || part->type != newDetail->Type) continue;
        if (!part->broken) {
            playAudio("Error");
            Log::Info("Данная деталь в порядке и замене не подлежит");
            return;
        }
        // ControllerBrokenDetail clears onCar, so a broken panel that still has it set must be
        // thrown away before a replacement fits.
        if (part->onCar) continue;
        currentButtonNewDetailPanel = nullptr;  // its button stays used up
        part->onCar = true;
        part->broken = false;
        car->ShowNewDetail(part->type);
        return;
    }
}

void CarRepairsManager::FinishExchange() {
    // The exchange yields the old value: the first call gets false and goes on, while later ones
    // stop here as long as the flag stays set, so the reward is not counted twice.
    if (std::exchange(exchange_over_, true)) return;
    panel->HidePanel();
    car->MoveAway();
    counter->Calculation(reward);
    for (const auto& button : ButtonsDetails) button->Owner().SetLocalScale(1);
    TutorialManager::Instance()->SetState(gameState::carMoveAway);
}

}  // namespace game::Workshop
