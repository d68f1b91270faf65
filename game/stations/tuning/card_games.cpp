#include "game/stations/tuning/card_games.h"

#include <algorithm>

#include "framework/core/utils.h"

namespace game::Tuning {
namespace {

constexpr float kNear = 2;
// After a long drag a detail need only be dropped somewhere about its place.
constexpr float kLongDrag = 5.5f;
constexpr float kAbout = 7.5f;

float DistanceTo(const PanelItem& item, const Object& target) {
    return Distance(item.Owner().Position(), target.Position());
}

float DragLength(const PanelItem& item) {
    return Distance(item.Owner().Position(), item.startPosition);
}

bool IsDraggedTo(const PanelItem& item, const Object& target) {
    const float distance = DistanceTo(item, target);
    return distance <= kNear || (distance <= kAbout && DragLength(item) > kLongDrag);
}

bool IsTappedOrDroppedOn(const PanelItem& item, const Object& target) {
    return DistanceTo(item, target) <= kNear || DragLength(item) <= kNear;
}

}  // namespace

void TuningManager::StartGame(Car& client, LevelCreator& visit, bool swipe) {
    MiniGameBase::StartGame(client, visit, swipe);
    if (!currentGamePanel) return;
    Listen(currentGamePanel->ItemPress, {this, &TuningManager::TouchStart});
}

void TuningManager::TouchStart(PanelItem&) {
    if (exampleManager) exampleManager->HideFinger();
}

bool TuningManager::BelongsToLevel(const PanelItem& item) const {
    return std::ranges::any_of(level->Details(),
                               [&](DetailType type) { return NameOf(type) == item.Info(); });
}

void TuningManager::ControllerHandler(PanelItem& item) {
    const auto detail = Jov::Utils::ToEnum<DetailType>(item.Info());
    const Object& place = car->GetDetailPosition(detail);
    if (!BelongsToLevel(item) || !IsDraggedTo(item, place)) return item.TurnBack();

    car->SetNewTuningDetail(detail);
    item.Hide();
    Improved(place.Position());
    if (++countChangedDetails < level->Details().size()) return;

    gameName = kName;
    car->OpenTexture();
    car->SetColor(ColorName(level->Color()));
    GameOver();
}

std::optional<Move> TuningManager::Suggest() const {
    for (const DetailType detail : level->Details()) {
        const auto shows_it = [&](const PanelItem& item) { return item.Info() == NameOf(detail); };
        if (const auto move = MoveOfCard(shows_it, &car->GetDetailPosition(detail))) return move;
    }
    return std::nullopt;
}

// A card that fits the front is back on the tray for the second try, so it fits the back as well.
void WheelsManager::ControllerHandler(PanelItem& item) {
    const bool front = TryToFit(item, kFront, car->FrontWheel(), newFrontWheel);
    const bool back = TryToFit(item, kBack, car->BackWheel(), newBackWheel);
    if (newFrontWheel && newBackWheel) {
        gameName = kName;
        GameOver();
    } else if (!front && !back) {
        item.TurnBack();
    }
}

bool WheelsManager::TryToFit(PanelItem& item, const char* wheelPosition, const Object& wheel, bool& is_new) {
    if (is_new || !IsTappedOrDroppedOn(item, wheel)) return false;
    is_new = true;
    item.TurnBackImmediately();
    car->SetNewWheel(wheelPosition, item.Info());
    Improved(wheel.Position());
    return true;
}

std::optional<Move> WheelsManager::Suggest() const {
    const auto wished = [&](const PanelItem& item) { return item.Info() == std::to_string(level->Wheel()); };
    return MoveOfCard(wished, newBackWheel ? &car->FrontWheel() : &car->BackWheel());
}

void AerographyManager::Describe(Schema& schema) {
    MiniGameBase::Describe(schema);
    schema.Required("helpColor", helpColor);
}

void AerographyManager::StartGame(Car& client, LevelCreator& visit, bool swipe) {
    MiniGameBase::StartGame(client, visit, swipe);
    PreviewSticker();
}

void AerographyManager::PreviewSticker() {
    ShowSticker(car->CarAnimation(), level->Picture());
    car->SetDetailColor(kStickerSlot, helpColor);
}

void AerographyManager::ControllerHandler(PanelItem& item) {
    level->SetPicture(item.NumberPictures());
    PreviewSticker();
    if (!IsTappedOrDroppedOn(item, car->AerographyPosition())) return item.TurnBack();

    item.Hide();
    car->SetDetailColor(kStickerSlot, Color::White());
    Improved(car->AerographyPosition().Position());
    gameName = kName;
    GameOver();
}

std::optional<Move> AerographyManager::Suggest() const {
    const auto previewed = [&](const PanelItem& item) { return item.NumberPictures() == level->Picture(); };
    return MoveOfCard(previewed, &car->AerographyPosition());
}

}  // namespace game::Tuning
