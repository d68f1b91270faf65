/*
 * Runs the repair under the hood as a chain of events. Reset picks the broken part and sets up its
 * puzzle; once no puzzle is pending, TryStartPlayPazleGame leads on to throwing the part away. The
 * last throw opens the panel of new parts, the last fit opens the water and oil step, and the end
 * of that closes the hood and raises GameOverEvent. The stages share the two puzzle flags, each
 * part's Broken and Hide states, and the button being dragged. SetColorHood has to supply a hood
 * before StartGame.
 */
#include "game/stations/workshop/broken_motor_manager.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/shared/sounds.h"
#include "game/stations/workshop/tutorial_manager.h"

namespace game::Workshop {
namespace {

using Jov::AudioController;

constexpr const char* kMotor = "motor";
constexpr const char* kBattery = "battery";
constexpr const char* kStartLine = "BrokenMotorManager: StartGame";

constexpr float kSecondsBeforeTrashcan = 1;
constexpr float kSecondsBeforePanel = 1;
constexpr float kSecondsBeforeDone = 2;

// A tap will do in place of a drag: hence the radii round the places where a drag begins.
constexpr float kTrashRadius = 2;
constexpr float kThrowTapRadius = 1.5f;
constexpr float kFitRadius = 1;
constexpr float kFitTapRadius = 0.2f;

// The parts panel, in canvas units.
constexpr int kSlots = 4;
constexpr float kFirstSlotX = 80;
constexpr float kSlotWidth = 220;
constexpr float kOffPanelX = 1180;

constexpr float kPulseScale = 1.1f;
constexpr float kHighlightPulseSeconds = 1;
constexpr float kButtonPulseSeconds = 0.5f;

// Returns the stored part when the settings list its name. Otherwise it breaks the motor now and
// stores the battery, which a later call returns if it is in the list and the setting is
// unchanged.
std::string NextPartOfRotation() {
    const std::string stored = GameSettings::GetBrokenEngineDetail();
    if (std::ranges::count(GameSettings::details, stored) > 0) return stored;
    // With no part broken, no visit could ever be finished.
    GameSettings::SetBrokenEngineDetail(kBattery);
    return kMotor;
}

float SlotX(int slot) {
    // Slots 0 to 3 lie at x = 80, 300, 520 and 740, all short of kOffPanelX.
    return kFirstSlotX + kSlotWidth * static_cast<float>(slot);
}

// Its height and depth are those of `level_with`.
void Place(const ChooseDetail& button, float x, const ChooseDetail& level_with) {
    const Vec3 level = level_with.Owner().LocalPosition();
    button.Owner().SetLocalPosition(Vec3(x, level.y, level.z));
}

void Say(const std::string& line) {
    AudioController::PlaySound(line, Jov::StreamGroup::VOICE);
}

void Report(gameState state) {
    TutorialManager::Instance()->SetState(state);
}

}  // namespace

void BrokenMotorManager::Describe(Schema& schema) {
    schema.Required("brokenMotorCarColor", brokenMotorCarColor);
    schema.Required("smoke", smoke);
    schema.Required("sparks_rain", sparks_rain);
    applause.Describe(schema);
    schema.Required("details", details);
    schema.Required("newDetail", newDetail);
    schema.Required("trashcan", trashcan);
    schema.Required("panel", panel);
    schema.Required("buttons", buttons);
    schema.Required("fixMotor", fixMotor);
    schema.Required("fixWire", fixWire);
    schema.Required("cog", cog);
    schema.Required("piping", piping);
    schema.Required("waterOilManager", waterOilManager);
    schema.Optional("lightBrokenDetailSpriteRenderer", lightBrokenDetailSpriteRenderer);
    schema.Optional("lightBrokenDetailImage", lightBrokenDetailImage);
    schema.Optional("helpDetailColor", helpDetailColor);
    schema.Operation("EditorWaterOil", this, &BrokenMotorManager::EditorWaterOil);
    schema.Operation("HideHelpNewDetails", this, &BrokenMotorManager::HideHelpNewDetails);
}

void BrokenMotorManager::OnEnable() {
    for (const auto& part : details)
        Listen(part->FingerUp, {this, &BrokenMotorManager::CheckPositionBrokenDetail});
    for (const auto& button : buttons) {
        Listen(button->ButtonPress, {this, &BrokenMotorManager::PressButtonNewDetailPanel});
        Listen(button->TouchUpEvent, {this, &BrokenMotorManager::CheckPositionNewDetail});
    }
    Listen(waterOilManager->WaterOilGameOverEvent, {this, &BrokenMotorManager::gameOverWaterOil});
    Listen(waterOilManager->PanelShowed, {this, &BrokenMotorManager::waterOilPanelShowed});
    Listen(fixMotor->ObjTouchUp, {this, &BrokenMotorManager::GoToCogwheel});
    Listen(fixWire->ObjTouchUp, {this, &BrokenMotorManager::GoToPiping});
}

void BrokenMotorManager::SetColorHood(SpriteRef color, Handle<Animator> car_hood) {
    brokenMotorCarColor->sprite = std::move(color);
    if (hood) hood->Owner().SetActive(false);
    hood = car_hood;
    hood->Owner().SetActive(true);
}

// The state from OpenHood goes out first, so one that Reset reports through TryStartPlayPazleGame
// comes after it and is the latest.
void BrokenMotorManager::StartGame() {
    Log::Info(kStartLine);
    AudioController::PlaySound("OpenOldBrokenHood");
    OpenHood();
    Reset();
}

void BrokenMotorManager::OpenHood() {
    Log::Info(kStartLine);
    hood->SetTrigger("open");
    Report(gameState::brokenMotorPipingAndCogwheel);
}

// Without a name the part comes from the settings; with one, the highlight of the part in
// tempBrokenDetail is cleared first.
void BrokenMotorManager::Reset(std::optional<std::string> brokenDetailName) {
    waterOilManager->Reset();
    if (brokenDetailName) hideLightBrokenDetail(tempBrokenDetail);
    const std::string name = brokenDetailName ? *brokenDetailName : NextPartOfRotation();

    // Both puzzles count as done until BreakMotor or BreakBattery reopens its own; a part with no
    // puzzle goes straight on to TryStartPlayPazleGame.
    fixMotorFinished = fixWireFinished = true;
    for (const auto& part : details) {
        part->SetPlayPazleGame(false);
        part->AssignDetail(part->DetailName() == name);
    }
    setImage(name, lightBrokenDetailImage, false);
    if (name == kMotor) {
        BreakMotor();
    } else if (name == kBattery) {
        BreakBattery();
    } else {
        TryStartPlayPazleGame();
    }
    LayOutButtons(name);
}

void BrokenMotorManager::BreakMotor() {
    cog->SetLevel(true, 0);
    cog->HideCurrentLevel();
    fixMotor->Owner().SetActive(true);
    fixMotorFinished = false;
    smoke->Play();
    tempBrokenDetail = kMotor;
}

void BrokenMotorManager::BreakBattery() {
    piping->SetLevel(true, 0);
    piping->HideCurrentLevel();
    fixWire->Owner().SetActive(true);
    fixWireFinished = false;
    sparks_rain->Play();
    tempBrokenDetail = kBattery;
}

// The right button takes any slot; the first of the others fill the rest.
void BrokenMotorManager::LayOutButtons(const std::string& name) {
    // Every button starts off the panel, so those that get no slot below stay out there.
    for (const auto& button : buttons) Place(*button, kOffPanelX, *button);

    const int right_slot = Random::Range(0, kSlots);
    const auto right = std::ranges::find(buttons, name, &ChooseDetail::DetailID);
    if (right != buttons.end()) {
        brokenDetailButton = *right;
        Place(**right, SlotX(right_slot), **right);
    }
    int slot = 0;
    for (const auto& button : buttons) {
        if (button->DetailID == name) continue;
        // With the right button in slot 1 the others take 0, 2 and 3. The skip comes before the
        // range check: with the right button in slot 3, the fourth of the others moves on to 4 and
        // stops.
        if (slot == right_slot) ++slot;
        if (slot >= kSlots) break;
        Place(*button, SlotX(slot), *buttons.at(slot));
        ++slot;
    }
}

void BrokenMotorManager::GoToCogwheel() {
    fixMotorFinished = true;
    fixMotor->Owner().SetActive(false);
    CogwheelGame();
}

void BrokenMotorManager::GoToPiping() {
    fixWireFinished = true;
    fixWire->Owner().SetActive(false);
    PipingGame();
}

void BrokenMotorManager::TryStartPlayPazleGame() {
    // Holds for a puzzle that this round did not need: Reset set its flag while its object was
    // still active. A puzzle that was started has already been hidden by its GoTo handler.
    if (fixMotorFinished && fixMotor->Owner().IsActiveSelf()) {
        fixMotor->Owner().SetActive(false);
        Report(gameState::brokenMotorPiping);
    }
    if (fixWireFinished && fixWire->Owner().IsActiveSelf()) {
        fixWire->Owner().SetActive(false);
        Report(gameState::brokenMotorCogwheel);
    }
    if (!fixMotorFinished || !fixWireFinished) return;

    // TakesNewPart accepts a part only with this flag set, so a new part cannot be fitted before
    // the puzzle stage is over.
    for (const auto& part : details) part->SetPlayPazleGame(part->Broken());
    Tween::After(kSecondsBeforeTrashcan, {this, &BrokenMotorManager::AskForBrokenPart});
}

void BrokenMotorManager::AskForBrokenPart() {
    trashcan->ShowTrashcan();
    Say("n-45");
    Report(gameState::brokenMotorBrokenDetails);
}

void BrokenMotorManager::CheckPositionBrokenDetail(DetailController& part) {
    Report(gameState::brokenMotorBrokenDetails);
    const Vec3 can = trashcan->Owner().Position();
    const float moved = Distance(part.Owner().Position(), part.StartPosition());
    // A release 1 unit from the start counts as a tap and throws the part away wherever the can
    // is. At 1.8 units it must lie less than 2 from the can, and a part that has not moved at all
    // is judged by that distance too.
    const bool tapped = moved > 0 && moved < kThrowTapRadius;
    if (!tapped && Distance(part.Owner().Position(), can) >= kTrashRadius) return part.TurnBack();

    PlayTrashSound();
    part.HideObj(can);
    // HideObj has to make Hide true at once, or the part just thrown would still count as waiting.
    const auto still_to_throw = [](const auto& other) { return other->Broken() && !other->Hide(); };
    if (std::ranges::any_of(details, still_to_throw)) return;
    congratulation();
    Tween::After(kSecondsBeforePanel, {this, &BrokenMotorManager::OfferNewParts}).Unscaled();
}

void BrokenMotorManager::OfferNewParts() {
    trashcan->HideTrashcan();
    for (const auto& button : buttons) button->Owner().SetLocalScale(1);
    panel->ShowPanel();
    Say("n-46");
    Report(gameState::brokenMotorNewDetails);
}

void BrokenMotorManager::PressButtonNewDetailPanel(ChooseDetail& button) {
    // Cleared at each press and set again for a part that is not broken, so CheckPositionNewDetail
    // ignores the release that follows a wrong choice.
    UnbrokenDetail = nullptr;
    const auto part = std::ranges::find(details, button.DetailID, &DetailController::DetailName);
    if (part == details.end()) return;
    if (!(*part)->Broken()) {
        UnbrokenDetail = &button;
        return PlayMistakeSound();
    }
    tween.Kill();  // the pulse would bring the button back
    currentDetail = &button;
    button.Owner().SetLocalScale(0);
    newDetail->Owner().SetActive(true);
    newDetail->ChooseNewDetail(button.DetailID);
}

void BrokenMotorManager::CheckPositionNewDetail() {
    Report(gameState::brokenMotorNewDetails);
    if (UnbrokenDetail) return;

    // The test reads the new part's position and name, so it runs before the drag is stopped and
    // the part is hidden.
    const auto taker =
        std::ranges::find_if(details, [this](const auto& part) { return TakesNewPart(*part); });
    if (taker != details.end()) {
        (*taker)->TurnBackAsNew();
        hideLightBrokenDetail((*taker)->DetailName());
    } else if (currentDetail) {
        // After a miss the button returns to the panel. After a fit currentDetail is kept, which
        // leaves the button at scale 0 and makes ShowHelpNewDetails return early.
        currentDetail->Owner().SetLocalScale(1);
        currentDetail = nullptr;
    }
    newDetail->StopDrag();
    newDetail->Owner().SetActive(false);
    if (std::ranges::any_of(details, &DetailController::Hide)) return;

    panel->HidePanel();
    congratulation();
    waterOilManager->ShowWaterOilPanel();
}

// Two kinds of release count: within 1 of the part's place, or within 0.2 of where the drag began,
// which is a tap on the button. In both cases the name must match and the part must be open for
// fitting.
bool BrokenMotorManager::TakesNewPart(const DetailController& part) const {
    const Vec2 dropped = newDetail->Owner().Position();
    const bool near = Distance(dropped, part.StartPosition()) < kFitRadius ||
                      Distance(dropped, newDetail->startScalePos) < kFitTapRadius;
    return near && part.PlayPazleGame() && part.DetailName() == newDetail->CurrentDetailName();
}

void BrokenMotorManager::waterOilPanelShowed() {
    Report(gameState::brokenMotorWaterOil);
    Say("n-47");
    // Undoes the places given by LayOutButtons, now that the parts panel has been dismissed.
    for (const auto& button : buttons) button->Owner().SetLocalPosition(button->StartPosition());
}

void BrokenMotorManager::gameOverWaterOil() {
    congratulation();
    CloseHood();
    Tween::After(kSecondsBeforeDone, {this, [this] { GameOverEvent(); }}).Unscaled();
}

void BrokenMotorManager::CloseHood() {
    AudioController::PlaySound("CloseHood");
    hood->SetTrigger("close");
}

// Skips the puzzles and the exchange: it clears away what Reset may have started and opens the
// water and oil panel directly.
void BrokenMotorManager::EditorWaterOil() {
    fixMotor->Owner().SetActive(false);
    fixWire->Owner().SetActive(false);
    smoke->Stop();
    sparks_rain->Stop();
    waterOilManager->ShowWaterOilPanel();
}

void BrokenMotorManager::ShowHelpNewDetails() {
    // The wait may run out while the part is in the child's hand.
    if (!brokenDetailButton || currentDetail == brokenDetailButton) return;
    // A pulse stopped in mid-swing leaves the button at some size between 1 and 1.1, and the new
    // one would swing from there; hence the reset to 1.
    tween.Kill();
    brokenDetailButton->Owner().SetLocalScale(1);
    tween = Tween::Scale(brokenDetailButton->Owner(), kPulseScale, kButtonPulseSeconds).YoyoForever();
}

void BrokenMotorManager::HideHelpNewDetails() {
    if (!tween) return;
    tween.Kill();
    Tween::Scale(brokenDetailButton->Owner(), 1, kButtonPulseSeconds);
}

void BrokenMotorManager::setImage(const std::string& detailName, const std::vector<SpriteRef>& images,
                                  bool helpColor) {
    SpriteRenderer* highlight = HighlightOf(detailName);
    if (!highlight) return;
    const auto image = std::ranges::find(images, detailName, &Sprite::ShortName);
    // With no image of that name the highlight keeps its sprite, but is still tinted and pulses.
    if (image != images.end()) highlight->sprite = *image;
    highlight->color = helpColor ? helpDetailColor : Color::White();
    Tween::Scale(highlight->Owner(), kPulseScale, kHighlightPulseSeconds).YoyoForever();
}

void BrokenMotorManager::hideLightBrokenDetail(const std::string& detailName) {
    if (SpriteRenderer* highlight = HighlightOf(detailName)) highlight->sprite = nullptr;
}

// Matches the name of the highlight's object. A part without a highlight gives nullptr, which
// setImage and hideLightBrokenDetail both test for.
SpriteRenderer* BrokenMotorManager::HighlightOf(const std::string& detailName) const {
    for (const auto& highlight : lightBrokenDetailSpriteRenderer) {
        if (highlight->Owner().Name() == detailName) return highlight.Get();
    }
    return nullptr;
}

}  // namespace game::Workshop
