/*
 * Turns the tiles of the wire puzzle and judges whether they stand right. PipingInfo notes its
 * authored angle as right and then turns itself a quarter away; PipingController adds a quarter
 * per tap, stores the verdict in the PipingInfo and raises PressPiping for the puzzle to check.
 * Angles are kept as whole degrees, apart from the animated object. LevelInfo and Lamp hold what a
 * level needs around its tiles.
 */
#include "game/stations/workshop/piping_pieces.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/workshop/tutorial_manager.h"

namespace game {
namespace {

constexpr int kQuarterTurn = 90;
constexpr int kHalfTurn = 180;
constexpr int kFullTurn = 360;
constexpr float kTurnSeconds = 0.1f;

}  // namespace

void TileSprites::Describe(Schema& schema) {
    schema.Required("pipe", pipe);
    schema.Required("triangle", triangle);
    schema.Required("angle", angle);
    schema.Required("start_end", start_end);
    schema.Required("cross", cross);
}

const SpriteRef& TileSprites::Of(PipingType type) const {
    switch (type) {
        case PipingType::pipe: return pipe;
        case PipingType::triangle: return triangle;
        case PipingType::angle: return angle;
        case PipingType::start_end: return start_end;
        case PipingType::cross: break;
    }
    return cross;
}

// Not left to the first frame, which comes after the level has once been drawn.
void PipingInfo::OnCreate() {
    ren = &Owner().Require<SpriteRenderer>();
    degrees = static_cast<int>(std::lround(Owner().LocalAngle()));
    // An end tile is right from the start and stays where it was authored. Its list of right
    // angles remains empty.
    rightPosition = type == PipingType::start_end;
    if (rightPosition) return;

    rightPositionList = {degrees};
    // A pipe may also stand half a turn round. Authored at 90 it is right at 90 and 270, starts at
    // 180 and needs one tap; an angle authored at 90 needs three, by way of 270 and 0.
    if (type == PipingType::pipe) rightPositionList.push_back(degrees + kHalfTurn);
    degrees += kQuarterTurn;
    Owner().SetLocalAngle(static_cast<float>(degrees));
}

bool PipingInfo::IsRightAt(int angle) const {
    // Whole turns do not count. A pipe authored at 270 lists 270 and 450, and at 90 it is right
    // because 90 - 450 is -360.
    return std::ranges::any_of(rightPositionList,
                               [angle](int right) { return (angle - right) % kFullTurn == 0; });
}

void PipingController::OnFirstFrame() {
    SpriteTouchHandler::OnFirstFrame();
    Enable = true;
    pipingInfo = &Owner().Require<PipingInfo>();
}

void PipingController::TouchUp(const Gesture& gesture) {
    if (!Enable || !IsPicked(gesture)) return;
    if (rightPosition) {
        Cancel();
    } else {
        Rotation();
    }
    Workshop::TutorialManager::Instance()->SetState(Workshop::gameState::piping);
}

void PipingController::Rotation() {
    if (tween) return;
    PipingInfo& tile = *pipingInfo;
    // The new angle is noted before the animation has turned the object, so the verdict is about
    // where the tile will stop.
    tile.degrees = (tile.degrees + kQuarterTurn) % kFullTurn;
    rightPosition = tile.IsRightAt(tile.degrees);
    // IsRightAt finds nothing in an end tile's empty list, so the type has to keep it right here.
    // Otherwise one tap on it would make the level unsolvable.
    tile.SetRightPosition(rightPosition || tile.Type() == PipingType::start_end);
    if (rightPosition) Jov::AudioController::PlaySound("piping");
    tween = TurnTo(tile.degrees);
    // Comes after SetRightPosition, because the listener reads that flag at once.
    PressPiping();
}

void PipingController::Cancel() {
    if (tween) return;
    Jov::AudioController::PlaySound("detali no");
    // A quarter out and back, 0.2 seconds in all. The noted degrees do not change, so the tile
    // stays right.
    tween =
        Tween::Sequence().Then(TurnTo(pipingInfo->degrees + kQuarterTurn)).Then(TurnTo(pipingInfo->degrees));
}

Tween PipingController::TurnTo(int degrees) {
    return Tween::RotateLocal(Owner(), static_cast<float>(degrees), kTurnSeconds);
}

void LevelInfo::Describe(Schema& schema) {
    schema.Required("fon", fon);
    schema.Optional("levelPosition", levelPosition);
    schema.Required("lampPosition", lampPosition);
    schema.Optional("lampAnglePosition", lampAnglePosition);
    schema.Required("pipingInfoList", pipingInfoList);
    schema.Required("pipingListControllers", pipingListControllers);
}

void Lamp::Describe(Schema& schema) {
    schema.Required("lampTransform", lampTransform);
    schema.Required("spark", spark);
    schema.Required("lampAnimator", lampAnimator);
}

void Lamp::TurnOn() {
    spark->Play();
    lampAnimator->SetTrigger("Shine");
}

void Lamp::TurnOff() {
    spark->Stop();
    lampAnimator->SetTrigger("StopShine");
}

void Lamp::SetLampPosition(Vec3 position, float angle) {
    lampTransform->SetPosition(position);
    lampTransform->SetLocalAngle(angle);
}

}  // namespace game
