/*
 * Runs one client's visit as a chain of steps, each of which starts the next through a tween's
 * completion, a timer or an event. The car drives in, the driver gets out and shows the wish, and
 * the mini-games follow one another by the name that each reports at its end. The driver then
 * dances and returns to the car, which drives off to the finale music before the scene is left.
 * The level, car, driver and matching example are chosen on the first frame, and the later steps
 * work on them.
 */
#include "game/stations/tuning/game_manager.h"

#include "framework/ads/ads_manager.h"
#include "framework/audio/audio_controller.h"

namespace game::Tuning {
namespace {

using Jov::AudioController;

// The largest quantity that LevelCreator accepts, so its random draw of a quantity does not come
// into play here.
constexpr int kDetailsToTune = 5;

constexpr const char* kStopping = "Stopping";
constexpr const char* kWalk = "General/Walk";
constexpr const char* kIdle = "Driver/Idle";
constexpr const char* kJump = "Driver/Happy1";
constexpr const char* kLaugh = "rad";

// Seconds.
constexpr float kLegTime = 2;
constexpr float kDoorDelay = 1;
constexpr float kOkayDelay = 1;
// From the driver's arrival: the cloud's 0.6 s fade-in, then 4.5 s in which its hand asks for a zoom,
// so that a child who copies it finds the cloud still there once the screen has darkened.
constexpr float kWishTime = 5.1f;
constexpr float kWorkerWalkTime = 4;
constexpr float kDetailsDelay = 3;
constexpr float kCameraTime = 4;
constexpr float kRevsAfterDriveOff = 2;
constexpr float kLeaveDelay = 3;

constexpr float kWalkSpeed = 4;
constexpr float kHurrySpeed = 7;
constexpr float kWideAspect = 1.8f;
constexpr float kFinaleVolume = 0.6f;
constexpr float kBackgroundVolume = 0.3f;

}  // namespace

void Worker::Describe(Schema& schema) {
    schema.Required("skeletonAnimationWorker", skeletonAnimationWorker);
}

void Worker::Okay() {
    skeletonAnimationWorker->SetAnimation(0, "Bompo&Giraffe/okay", false);
}

// Only the sign of scaleX counts: -1 mirrors the skeleton, 1 does not. The walk takes the same
// time however far away pos is.
void Worker::Move(int scaleX, const Object& pos, float speed) {
    skeletonAnimationWorker->flip_x = scaleX < 0;
    skeletonAnimationWorker->SetAnimation(0, "Bompo&Giraffe/Walk2", true);
    Tween::Move(Owner(), pos.Position(), speed).Linear();
}

void GameManager::Describe(Schema& schema) {
    StationDirector::Describe(schema);
    schema.Required("wheelsManager", wheelsManager);
    schema.Required("paintingManager", paintingManager);
    schema.Required("tuningManager", tuningManager);
    schema.Required("aerographyManager", aerographyManager);
    schema.Required("exampleManagers", exampleManagers);
    schema.Required("cars", cars);
    schema.Required("startCameraFollowPosition", startCameraFollowPosition);
    schema.Required("posCamera4x3", posCamera4x3);
    schema.Required("posCameraGraphity4x3", posCameraGraphity4x3);
    schema.Required("camera", camera);
    schema.Required("driverPositionOutOffScreen", driverPositionOutOffScreen);
    schema.Required("driverPositionHappy", driverPositionHappy);
    schema.Required("posDriverWorker", posDriverWorker);
    schema.Required("worker", worker);
    schema.Required("left_border", left_border);
    schema.Operation("HideBaner", this, &GameManager::HideBaner);
}

void GameManager::OnEnable() {
    for (MiniGameBase* game : MiniGames())
        Listen(game->GameOverEvent, {this, &GameManager::GameOverMiniGame});
}

// Leave clears the flag through RestoreMusic, so after a normal end the background music is not
// started a second time here.
void GameManager::OnDisable() {
    if (finale_music_) RestoreMusic();  // left early, by the home button
}

// The order matters: ChooseCar reads the car type from the level, ChooseExample compares IDs with
// the chosen car and passes the level on, and Init needs the car's animation.
void GameManager::OnFirstFrame() {
    level = LevelCreate(false, kDetailsToTune);
    ChooseCar();
    ChooseExample();
    Init();
    DriveIn();
    currentCar->SetColor(ColorName(level->Color()));
}

std::unique_ptr<LevelCreator> GameManager::LevelCreate(bool /*sameColor*/, int count) {
    return std::make_unique<LevelCreator>(false, count);
}

// A car type outside the scene's list falls back to the first car: with two cars, 0 and 1 are used
// as they are, while 2 or -1 gives 0. The list must not be empty, or at(0) throws. The CarLeft
// subscription made here is what later ends the visit, through CarMoveAway.
void GameManager::ChooseCar() {
    const int stored = level->CarType();
    currentCar = cars.at(stored >= 0 && stored < std::ssize(cars) ? stored : 0);
    currentCar->Init();
    driver = &currentCar->CurrentDriver();
    Listen(currentCar->CarLeft, {this, &GameManager::CarMoveAway});
}

// One example must carry the chosen car's ID, because exampleManager is used right after the loop.
// Examples with another ID are switched off.
void GameManager::ChooseExample() {
    for (const auto& example : exampleManagers) {
        if (example->ID() == currentCar->ID()) {
            exampleManager = example;
        } else {
            example->Owner().SetActive(false);
        }
    }
    exampleManager->Init(*level);
}

void GameManager::Init() {
    HideBrokenParts(currentCar->CarAnimation());
}

// The body and the wheels are moved by separate calls, which get the same target, time and ease so
// that they stay in step. Only the body's call carries the callback to the next leg.
void GameManager::DriveIn() {
    const Object& target = *startCameraFollowPosition;
    currentCar->MoveCar(target, kLegTime, false, Ease::Linear, {this, &GameManager::DriveToParking});
    currentCar->RotateWheel(target, kLegTime, Ease::Linear, 1);
}

void GameManager::DriveToParking() {
    const Object& target = currentCar->Parking();
    currentCar->MoveCar(target, kLegTime, false, Ease::OutQuad, {this, &GameManager::Park});
    currentCar->RotateWheel(target, kLegTime, Ease::OutQuad, 1);
    Tween::MoveX(Camera::Main()->Owner(), 0, kLegTime);
}

void GameManager::Park() {
    MakeOrder();
    currentCar->SetAnimation(kStopping, false);
}

// The position is noted while the driver is still in the car, because ReturnToCar walks back to
// it. Taken after LeaveCar, it would be a point somewhere on the walk.
void GameManager::MakeOrder() {
    driverInCarPosition = driver->Owner().Position();
    After(kDoorDelay, &GameManager::LeaveCar);
}

void GameManager::LeaveCar() {
    AudioController::PlaySound("doorOpen");
    MoveCamera(*posDriverWorker);
    Walk(posDriverWorker->Position(), kWalk, {this, &GameManager::ShowTask});
}

// Two timers run from here: the worker's okay after 1 second and the clearing of the stage after
// 5.1 seconds.
void GameManager::ShowTask() {
    exampleManager->ShowExample({});
    driver->SetAnim(kIdle, true);
    Tween::After(kOkayDelay, {worker.Get(), &Worker::Okay}).Unscaled();
    After(kWishTime, &GameManager::ClearStage);
}

// The flag must be set before MoveCamera, or a wide screen would ignore the call. The details
// start after 3 seconds, while the camera and the worker still have 1 of their 4 seconds to go.
void GameManager::ClearStage() {
    Walk(driverPositionOutOffScreen->Position(), kWalk, {});
    isCameraMove = true;
    MoveCamera(*posCamera4x3);
    exampleManager->HideExample();
    worker->Move(-1, *driverPositionOutOffScreen, kWorkerWalkTime);
    After(kDetailsDelay, &GameManager::StartDetails);
}

void GameManager::StartDetails() {
    tuningManager->SetExampleManager(exampleManager);
    tuningManager->StartGame(*currentCar, *level, true);
}

// Each finished game leads to the next: details, paint, wheels, then the sticker, which waits
// until the driver has walked back in. Painting is the one game started for tapping instead of
// dragging. A game must report exactly its kName, since any other text starts nothing and the
// visit would go no further.
void GameManager::GameOverMiniGame(const std::string& nameMiniGame) {
    if (nameMiniGame == TuningManager::kName) {
        paintingManager->StartGame(*currentCar, *level, false);
    } else if (nameMiniGame == PaintingManager::kName) {
        wheelsManager->StartGame(*currentCar, *level, true);
    } else if (nameMiniGame == WheelsManager::kName) {
        exampleManager->HideWheel();
        MoveDriver();
    } else if (nameMiniGame == AerographyManager::kName) {
        exampleManager->HideExample();
        DriverHappy();
    }
}

// The driver comes back, and stays mirrored: from here on "facing right" looks left.
void GameManager::MoveDriver() {
    driver->Owner().SetLocalScale({-1, 1});
    driver->SetAnim(kWalk, true);
    MoveCamera(*posCameraGraphity4x3);
    // Here the number is a pace, not a time: at 7 units a second, a walk of 14 units takes 2
    // seconds.
    Tween::MoveX(driver->Owner(), posDriverWorker->Position().x, kHurrySpeed)
        .SpeedBased()
        .Linear()
        .OnComplete({this, &GameManager::StartSticker});
}

void GameManager::StartSticker() {
    exampleManager->Cloud().Owner().SetActive(true);
    exampleManager->Cloud().SetAnimation(0, "FadeInIdle", false);
    exampleManager->Example().Owner().SetActive(true);
    driver->SetAnim(kIdle, true);
    aerographyManager->StartGame(*currentCar, *level, true);
}

void GameManager::DriverHappy() {
    Walk(driverPositionHappy->Position(), kWalk, {this, &GameManager::Dance});
}

// The second jump is queued behind the first, so the way back waits for two lengths of the
// animation: a jump of 1.5 seconds gives 3. The value from PlaySound serves as the delay that
// starts the second laugh when the first is over.
void GameManager::Dance() {
    driver->SetAnim(kJump, false);
    driver->AddAnim(kJump, false);
    const float laugh = AudioController::PlaySound(kLaugh);
    Tween::After(laugh, {this, [] { AudioController::PlaySound(kLaugh); }}).Unscaled();
    After(2 * driver->GetAnimLenght(kJump), &GameManager::ReturnToCar);
}

void GameManager::ReturnToCar() {
    Walk(driverInCarPosition, "Driver/HappyWalk", {this, &GameManager::StartGameOver});
}

void GameManager::StartGameOver() {
    driver->SetAnim(kIdle, false);
    AudioController::SetSoundsVolume(kFinaleVolume);
    AudioController::SetMusicVolume(kFinaleVolume);
    AudioController::PlayMusic("TuningFinale");
    finale_music_ = true;
    const float revs = AudioController::PlaySound("Gas");
    currentCar->SetAnimation(kStopping, false);
    currentCar->Finalization();

    // The car drives off two seconds before the revving ends: a sound of 5 seconds gives 3. For a
    // sound shorter than 2 seconds the delay is 0 instead of negative, and the camera's pan is
    // then just as short.
    const float show = std::max(revs - kRevsAfterDriveOff, 0.0f);
    After(show, &GameManager::DriveOff);
    const Camera& view = *Camera::Main();
    // How far the view's left edge lies to the right of the border. With the edge at -9 and the
    // border at -12 this is 3, so the camera moves 3 to the left and its edge meets the border as
    // the car sets off.
    const float pan = view.View().min.x - left_border->Position().x;
    Tween::MoveX(view.Owner(), view.Owner().Position().x - pan, show);
}

void GameManager::DriveOff() {
    currentCar->MoveAway();
    AudioController::PlaySound("TireSound");
}

// Reached through CarMoveAway once the car reports that it has left, not directly from DriveOff.
void GameManager::GameOver() {
    After(kLeaveDelay, &GameManager::Leave);
}

void GameManager::Leave() {
    RestoreMusic();
    BackHangar();
    if (GameSettings::FirstGameState(firstGame::firstTuning))
        GameSettings::FirstGameOver(firstGame::firstTuning);
}

void GameManager::RestoreMusic() {
    finale_music_ = false;
    AudioController::SetMusicVolume(kBackgroundVolume);
    AudioController::PlayMusic("GameBackground");
}

void GameManager::HideBaner() {
    Jov::AdsManager::HideSmallBanner();
}

std::array<MiniGameBase*, 4> GameManager::MiniGames() const {
    return {&*wheelsManager, &*paintingManager, &*tuningManager, &*aerographyManager};
}

void GameManager::After(float seconds, void (GameManager::*step)()) {
    Tween::After(seconds, {this, step}).Unscaled();
}

void GameManager::Walk(Vec3 to, const char* animation, Action on_arrival) {
    driver->MoveDriver(/*moveRight=*/true, kWalkSpeed, to, std::move(on_arrival), animation);
}

// A screen narrower than 1.8 moves the camera at every call; 16:9, about 1.78, is one of these. A
// wider one moves only while isCameraMove is set, and exchange clears it at once, so of the three
// calls in a visit only the one in ClearStage takes effect there.
void GameManager::MoveCamera(const Object& posCamera) {
    const bool wide = Camera::Main()->Aspect() >= kWideAspect;
    if (wide && !std::exchange(isCameraMove, false)) return;
    Tween::MoveX(camera->Owner(), posCamera.Position().x, kCameraTime);
}

}  // namespace game::Tuning
