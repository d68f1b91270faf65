// The director's share of the work on a lifted wheel: bolts out, wheel swapped, bolts in.
#include "framework/ads/ads_manager.h"
#include "framework/audio/audio_controller.h"
#include "game/stations/tyres/game_manager.h"
#include "game/stations/tyres/wiring.h"

namespace game::TireService_2 {
namespace {

using namespace tyres;
using Jov::AudioController;

constexpr const char* kBoltTask = "bolt_rightSide";
// The length also limits ShowWrench: after a reset, four calls use places 0 to 3, and a fifth
// leaves the wrench where it is.
constexpr std::array kWrenchAngles{0.0f, 0.0f, 0.0f, 31.367f};
constexpr float kPauseBeforeDisk = 0.4f;
constexpr float kPauseBeforeWrench = 1.1f;  // the disk has grown by then
constexpr float kPauseBeforeLeaving = 0.8f;

const char* AxleOf(const std::string& wheel) {
    return wheel == "backWheel" ? "back" : "front";
}

}  // namespace

void GameManager::EnterCloseUp() {
    mainCamera->Owner().SetActive(false);
    changeWheelCamera->Owner().SetActive(true);
    Jov::AdsManager::HideSmallBanner();
    currentTool = "screwdriver";
    ResetCountBrench();
    TellCarSoon(Car::kShowDisk);

    const bool broken = infoCurrentDamage[kDamage] == "Broken";
    // For "rightSide_frontWheel_Wheel_2_Bolts" this is 2, so the loop shows two panel bolts and
    // hides the rest. A broken wheel starts with none, since ScreweBolt fills the panel as bolts
    // come out.
    int bolts_to_offer = broken ? 0 : std::stoi(infoCurrentDamage.at(kMissingBolts));
    for (const auto& bolt : boltsOnPanel) bolt->Owner().SetActive(bolts_to_offer-- > 0);

    if (broken) {
        // Unscrewing needs the wrench straight away; with missing bolts it waits for
        // onAllBoltsInWheel.
        Later(kPauseBeforeWrench, {this, &GameManager::ShowWrench});
        screwManager->StartWork(currentCar->Bolts(), "screwdriver", "unscrew");
    } else {
        screwManager->StartWork(currentCar->Bolts(), kBoltTask, "bolts");
    }
}

void GameManager::TellCarSoon(int kind) {
    Later(kPauseBeforeDisk, {this, [kind] { onCarRedy()(kind); }});
}

void GameManager::ShowWrench() {
    raycaster->SetEnabled(true);
    wrench->SetActive(true);
    const int place = countForBrench++;
    if (place >= std::ssize(kWrenchAngles)) return;
    wrench->SetPosition(currentCar->_Bolts().at(place)->Position());
    wrench->SetAngle(kWrenchAngles[place]);
}

// Runs for bolts going either way. On the way out, the panel bolt of the same name replaces the
// wheel's bolt and stays locked until ChangedWheel_3. In both cases the wrench then moves to the
// next place.
void GameManager::ScreweBolt(const std::string& state, Object& bolt) {
    SparkleAt(bolt);
    if (state == "unscrew") {
        for (const auto& twin : boltsOnPanel) {
            if (twin->Owner().Name() != bolt.Name()) continue;
            AudioController::PlaySound("knopka");
            twin->Owner().SetActive(true);
            twin->TurnOff(true);
            break;
        }
        bolt.SetActive(false);
    }
    ShowWrench();
}

// The swap is a relay driven by the workers' events: a full panel sends for the new wheel here,
// TakeWheelEvent empties the axle in ChangedWheel_2, and PutWheelEvent fits the new wheel in
// ChangedWheel_3.
void GameManager::ChangedWheel_1() {
    worker->PutNewWheel();
    LockPanelBolts(true);
}

void GameManager::ChangedWheel_2() {
    currentCar->AssignWheel(AxleOf(infoCurrentDamage[kWheel]), "zero");
}

void GameManager::ChangedWheel_3() {
    onCarRedy()(Car::kShowDisk);
    currentCar->AssignWheel(AxleOf(infoCurrentDamage[kWheel]), "new");
    AudioController::PlaySound("n-67");
    screwManager->StartWork(currentCar->Bolts(), kBoltTask, "bolts");
    LockPanelBolts(false);
}

void GameManager::LockPanelBolts(bool locked) {
    for (const auto& bolt : boltsOnPanel) bolt->TurnOff(locked);
}

void GameManager::ScrewdriverFinishedWorking(const std::string& state) {
    // The end of unscrewing is ignored, as the wheel swap still has to follow.
    if (state != "screw") return;
    Later(kPauseBeforeLeaving, {this, [this] { fadeScreen->Fade_Screen("overChangeWheel"); }});
}

void GameManager::LeaveCloseUp() {
    onJectDirection()(false);
    raycaster->SetEnabled(false);
    mainCamera->Owner().SetActive(true);
    changeWheelCamera->Owner().SetActive(false);
    TellCarSoon(Car::kHideDisk);

    jackControlPanel->MovePult(true);
    jackControlPanel->ShowHelpFinger("bottom");
    // jackLiftedCar switched the jack off and cleared liftCar, so it is switched on again here and
    // the next CarDown ends the task.
    jack->Switch(true);
    currentTool = "jack";
    ShowBannerSoon();
}

}  // namespace game::TireService_2
