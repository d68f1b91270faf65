/*
 * Runs the wire puzzle from placing a level to reporting it solved. SetLevel instantiates a level
 * template, fits board and lamp to it and hooks CheckPiping to the tiles' PressPiping. Once all
 * tiles stand right, the lamp shines for a while and Finish raises GameOverEvent. Hints come and
 * go on the tutorial manager's events. Checks, hints and the skip work on currentLevel, so a level
 * has to be placed before them.
 */
#include "game/stations/workshop/piping_manager.h"

#include "game/stations/workshop/tutorial_manager.h"

namespace game::Workshop {
namespace {

constexpr float kLampSeconds = 3;
constexpr float kSecondsAfterSkip = 2;
const Vec2 kFingerOffset(0.2f, -0.7f);

}  // namespace

void PipingManager::Describe(Schema& schema) {
    schema.Optional("levels", levels);
    applause.Describe(schema);
    schema.Required("fon", fon);
    schema.Required("lamp", lamp);
    schema.Required("fingerPipingTouch", fingerPipingTouch);
    sprites_.Describe(schema);
    schema.Operation("GameOverEditor", this, &PipingManager::GameOverEditor);
}

void PipingManager::OnEnable() {
    Listen(TutorialManager::Instance()->ShowHelpPiping, {this, &PipingManager::ShowHelp});
    Listen(TutorialManager::Instance()->HideHelpPiping, {this, &PipingManager::HideHelp});
}

void PipingManager::SetLevel(bool random, int level) {
    const int count = static_cast<int>(levels.size());
    if (random) level = Random::Range(0, count);
    // With no levels count is 0, so this check turns down whatever number was drawn.
    if (level >= 0 && level < count) setLevel(level);
}

void PipingManager::setLevel(int levelNumber) {
    currentLevel = &levels[levelNumber].Instantiate().Require<LevelInfo>();
    const LevelInfo& level = *currentLevel;
    level.Owner().SetPosition(level.LevelPosition());
    lamp->SetLampPosition(level.LampPosition(), level.LampAnglePosition());
    fon->sprite = level.Fon();
    for (const auto& tile : level.pipingListControllers)
        tile->PressPiping += {this, &PipingManager::CheckPiping};
    SetSprites(level, wiresType::redWires);
}

void PipingManager::SetSprites(const LevelInfo& level, wiresType /*style*/) {
    for (const auto& tile : level.pipingInfoList) tile->Ren().sprite = sprites_.Of(tile->Type());
}

void PipingManager::HideCurrentLevel() {
    if (currentLevel) currentLevel->Owner().SetActive(false);
}

void PipingManager::CheckPiping() {
    if (!std::ranges::all_of(currentLevel->pipingInfoList, &PipingInfo::RightPosition)) return;
    applause.Play();
    TutorialManager::Instance()->SwitchOff();
    for (const auto& tile : currentLevel->pipingListControllers) tile->Enable = false;
    StopChecking();
    Tween::After(kLampSeconds, {this, &PipingManager::Finish}).Unscaled().OnStart({&*lamp, &Lamp::TurnOn});
}

void PipingManager::StopChecking() {
    for (const auto& tile : currentLevel->pipingListControllers) {
        tile->PressPiping -= {this, &PipingManager::CheckPiping};
    }
}

void PipingManager::Finish() {
    lamp->TurnOff();
    // The tap that solved the level went on to SetState(piping) after CheckPiping and so began a
    // new wait for the hint. With the default wait of 4 seconds, this call, after 3, still comes
    // in time to cancel it.
    TutorialManager::Instance()->SwitchOff();
    GameOverEvent();
}

void PipingManager::GameOverEditor() {
    applause.Play();
    // Unhooked first, so that solving the level during the 2 seconds cannot raise GameOverEvent a
    // second time.
    StopChecking();
    Tween::After(kSecondsAfterSkip, {this, [this] { GameOverEvent(); }}).Unscaled();
}

void PipingManager::ShowHelp() {
    const auto& tiles = currentLevel->pipingInfoList;
    // Searches from the end: with tiles 1 and 3 wrong, the finger goes to 3.
    const auto wrong = std::ranges::find(tiles.rbegin(), tiles.rend(), false, &PipingInfo::RightPosition);
    if (wrong == tiles.rend()) return;
    fingerPipingTouch->SetPosition(Vec2((*wrong)->Owner().Position()) + kFingerOffset);
    fingerPipingTouch->SetActive(true);
}

}  // namespace game::Workshop
