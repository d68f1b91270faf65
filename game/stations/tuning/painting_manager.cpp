/*
 * Plays the colour game in two stages: a tapped card sets the body colour and brings in the spray
 * can, and the can's work on the painting texture then ends the game. The level's new colour is
 * the client's wish until a card is tapped, and the child's choice from then on.
 */
#include "game/stations/tuning/painting_manager.h"

namespace game::Tuning {
namespace {

constexpr float kSlideSeconds = 0.5f;

CarColor ColorOn(const PanelItem& item) {
    return LevelCreator::NewCarColorList().at(item.NumberColor());
}

}  // namespace

void PaintingManager::Describe(Schema& schema) {
    MiniGameBase::Describe(schema);
    schema.Required("sprayTuning", sprayTuning);
    schema.Required("panelSpray", panelSpray);
    schema.Required("startPointPanel", startPointPanel, kPlace);
    schema.Required("endPointPanel", endPointPanel, kPlace);
}

void PaintingManager::OnEnable() {
    Listen(sprayTuning->FirstUsing, {this, &PaintingManager::FirstUsingSpray});
    Listen(sprayTuning->PaintingOverEvent, {this, &PaintingManager::PaintingOver});
}

void PaintingManager::StartGame(Car& client, LevelCreator& visit, bool swipe) {
    MiniGameBase::StartGame(client, visit, swipe);
    SetNewColor(client, visit);
}

void PaintingManager::SetNewColor(Car& car, const LevelCreator& level) {
    for (const DetailType detail : level.Details())
        car.SetDetailColor(BodySlot(detail), ColorName(level.NewColor()));
}

// The level must take the colour first, because both the spray and the car's details read it from
// there.
void PaintingManager::ControllerHandler(PanelItem& item) {
    color_chosen_ = true;
    level->SetNewColor(ColorOn(item));
    sprayTuning->ActiveSpray(level->NewColor(), car->GetPaintingTexture());
    sprayTuning->Pause();  // until its panel has arrived
    SetNewColor(*car, *level);
    currentGamePanel->HidePanel();
    Tween::MoveY(*panelSpray, endPointPanel, kSlideSeconds)
        .OnComplete({sprayTuning.Get(), &SprayTuning::Resume});
}

// The can is detached before the panel slides back, so that the panel cannot take it along.
void PaintingManager::FirstUsingSpray() {
    sprayTuning->Owner().SetParent(nullptr);
    Tween::MoveY(*panelSpray, startPointPanel, kSlideSeconds);
}

void PaintingManager::PaintingOver(PaintingTexture& texture) {
    sprayTuning->PaintingOver();
    car->ShowGlare();
    Improved(texture.Owner().Position());
    gameName = kName;
    GameOver();
}

// Until a card is chosen, NewColor is still the wish, so the matching card is suggested.
// Afterwards the move leads the can to the unpainted patch farthest from it.
std::optional<Move> PaintingManager::Suggest() const {
    if (color_chosen_) {
        Object& can = sprayTuning->Owner();
        return Move{&can, car->GetPaintingTexture().FarthestWorkFrom(can.Position())};
    }
    return MoveOfCard([&](const PanelItem& item) { return ColorOn(item) == level->NewColor(); }, nullptr);
}

}  // namespace game::Tuning
