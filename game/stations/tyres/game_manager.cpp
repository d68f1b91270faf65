/*
 * Runs one visit as a chain of events, from the car's order to the road scene. createQueue turns
 * the car's damages into four text tasks; NewTask checks for a change of side or the end, and
 * StartNextTask takes one task off the queue, shows its outline and speaks the prompt. Dropping
 * the right tool then starts the jack or the compressor. Pumping ends in FinishedPumping, while
 * the jack path goes through lifting, the close-up behind a fade, and lowering. Both return to
 * NewTask, with infoCurrentDamage and liftCar carrying the state between events.
 */
#include "game/stations/tyres/game_manager.h"

#include <sstream>

#include "engine/platform/preferences.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/utils.h"
#include "framework/localization/localization_manager.h"
#include "game/stations/tyres/wiring.h"

namespace game::TireService_2 {
namespace {

using namespace tyres;
using Jov::AdsManager;
using Jov::AudioController;
using Jov::ADS::BannerPosition;

constexpr std::array kIntroLines{"n-8", "n-9"};
constexpr std::array kMissingBoltsLines{"n-64", "n-63", "n-62"};  // one, two, three
constexpr const char* kSetDownSound = "donkrat 2";

constexpr std::size_t kWheelsOnASide = 2;
constexpr int kJack = 0, kCompressor = 1;
constexpr float kReachOfOutline = 2;
constexpr float kReachOfStart = 5;  // takes in the whole tray, so a tap places the tool
constexpr float kJackDepth = 0.5f;

constexpr float kPauseBeforeTask = 1, kPauseAfterSideChange = 2;
constexpr float kPauseBetweenLines = 0.05f;
constexpr float kPauseBeforeCloseUp = 1;
constexpr float kPauseBeforeBanner = 1;
constexpr float kSecondsUntilDeparture = 1.5f, kSecondsUntilRoad = 2.5f;

// "leftSide_backWheel_Pumped" gives three words, but a missing-bolts damage gives five, such as
// rightSide, frontWheel, Wheel, 2, Bolts. Code that reads the damage word therefore sees just
// "Wheel", with the count in the next word.
std::vector<std::string> WordsOf(const std::string& task) {
    std::vector<std::string> words;
    std::istringstream text(task);
    for (std::string word; std::getline(text, word, '_');) words.push_back(word);
    return words;
}

void Mirror(Object& object) {
    object.SetLocalScale(object.LocalScale() * Vec2(-1, 1));
}

}  // namespace

Event<bool>& GameManager::onJectDirection() {
    static Event<bool> event;
    return event;
}

Event<int>& GameManager::onCarRedy() {
    static Event<int> event;
    return event;
}

void GameManager::Describe(Schema& schema) {
    StationDirector::Describe(schema);
    schema.Required("cars", cars);
    schema.Required("mainCamera", mainCamera);
    schema.Required("changeWheelCamera", changeWheelCamera);
    schema.Required("raycaster", raycaster);
    schema.Required("fadeScreen", fadeScreen);
    schema.Required("backGround", backGround);
    schema.Required("backGround_1", backGround_1);
    schema.Required("backGround_2", backGround_2);
    schema.Required("helpImageManager", helpImageManager);
    schema.Required("toolsPanel", toolsPanel);
    schema.Required("jack", jack);
    schema.Required("compressor", compressor);
    schema.Required("jackControlPanel", jackControlPanel);
    schema.Required("compressorControlPanel", compressorControlPanel);
    schema.Required("instruments", instruments);
    schema.Required("panels", panels);
    schema.Required("screwManager", screwManager);
    schema.Required("boltsOnPanel", boltsOnPanel);
    schema.Required("wrench", wrench);
    schema.Required("worker", worker);
    schema.Required("worker_2", worker_2);
    schema.Optional("sparkles", sparkles);
}

// The car is chosen here because ListenToTheShop, run from OnEnable, already subscribes to
// currentCar's events.
void GameManager::OnCreate() {
    curCar = Random::Range(0, static_cast<int>(cars.size()));
    currentCar = cars.at(curCar);
    Preferences::SetString("car", currentCar->Owner().Name());  // for the road
    currentCar->Owner().SetActive(true);
    currentCar->GetCar();
}

void GameManager::OnEnable() {
    AudioController::PlaySound(Random::Pick(kIntroLines));
    ListenToTheShop();
}

void GameManager::OnFirstFrame() {
    const auto show_banner = [] {
        AdsManager::ShowSmallBanner(BannerPosition::Undefined);
        AdsManager::SetBannerPosition(BannerPosition::BottomRight);
    };
    Later(kPauseBeforeBanner, {this, show_banner});
}

void GameManager::ListenToTheShop() {
    Listen(currentCar->Order, {this, &GameManager::MakeOrder});
    Listen(currentCar->OnCurrentDamege, {this, &GameManager::ShowInstruments});
    Listen(fadeScreen->ScreenIsBlack, {this, &GameManager::FadeHandler});
    Listen(toolsPanel->ShowPanelEvent, {this, &GameManager::PanelShowed});
    for (const auto& tool : controllers) Listen(tool->ObjTouchUp, {this, &GameManager::ControllerHandler});

    Listen(compressor->WheelNormal, {this, &GameManager::FinishedPumping});
    Listen(jackControlPanel->ButtonPress, {currentCar.Get(), &Car::StartJackControl});
    Listen(jackControlPanel->ButtonUp, {currentCar.Get(), &Car::StopJackControl});
    Listen(Car::CarLifted(), {this, &GameManager::jackLiftedCar});
    Listen(Car::CarDown(), {this, &GameManager::jackPutDownCar});

    // The count is reset ahead of ShowWrench so that the wrench starts at the first bolt; the
    // other way round it would go on from the old count.
    Listen(ScrewManager::onAllBoltsInWheel(), {this, &GameManager::ResetCountBrench});
    Listen(ScrewManager::onAllBoltsInWheel(), {this, &GameManager::ShowWrench});
    Listen(ScrewManager::onAllBoltsInPanel(), {this, &GameManager::ChangedWheel_1});
    Listen(worker->TakeWheelEvent, {this, &GameManager::ChangedWheel_2});
    Listen(worker_2->TakeWheelEvent, {this, &GameManager::ChangedWheel_2});
    Listen(worker_2->PutWheelEvent, {this, &GameManager::ChangedWheel_3});
    Listen(screwManager->ScrewedBolt, {this, &GameManager::ScreweBolt});
    Listen(screwManager->WorkFiniched, {this, &GameManager::ScrewdriverFinishedWorking});
    // Lets the screw manager change the current tool and the outline through ShowTask. The lambda
    // holds this director, so OnDisable takes it back.
    screwManager->ShowTask = [this](const std::string& task) { return ShowTask(task); };
}

void GameManager::OnDisable() {
    screwManager->ShowTask = nullptr;
}

void GameManager::MakeOrder() {
    createQueue();
    NewTask();
}

void GameManager::createQueue() {
    using enum CarSides;
    const ListDamagesCreator& damages = currentCar->ListDamages();
    for (auto wheels : {std::array{rightSide_backWheel, rightSide_frontWheel},
                        std::array{leftSide_backWheel, leftSide_frontWheel}}) {
        // Within a side the back wheel goes first unless the front one is flat or broken. A front
        // wheel with missing bolts or too much air waits for the back one.
        const TypeDamage front = damages[wheels.back()];
        if (front == TypeDamage::BlowAway || front == TypeDamage::Broken) std::swap(wheels[0], wheels[1]);
        for (const CarSides wheel : wheels) damagesQueue.push(NameOf(wheel) + "_" + NameOf(damages[wheel]));
    }
}

void GameManager::NewTask() {
    if (damagesQueue.empty()) return fadeScreen->Fade_Screen("GameOver");

    toolsPanel->ReturnItemOnPanel();
    // Four tasks are queued, two a side, so two left means the right side is finished.
    // StartNextTask pops one before it can lead back here, so the change of side happens once.
    const bool right_side_done = damagesQueue.size() == kWheelsOnASide;
    if (right_side_done) {
        currentCar->AssignDamageNextSide();
        // With nothing wrong on the left side the visit ends here, without the fade or the
        // mirroring.
        if (currentCar->TypeDamageSide() == TypeDamage::Normal &&
            currentCar->TypeDamageSide_2() == TypeDamage::Normal) {
            return SendOff();
        }
        fadeScreen->Fade_Screen("backGround");
    }
    Later(right_side_done ? kPauseAfterSideChange : kPauseBeforeTask, {this, &GameManager::StartNextTask});
}

void GameManager::StartNextTask() {
    currentDamage = damagesQueue.front();
    damagesQueue.pop();
    infoCurrentDamage = WordsOf(currentDamage);
    // An undamaged wheel goes straight back to NewTask, which still checks for a change of side or
    // an empty queue.
    if (infoCurrentDamage[kDamage] == "Normal") return NewTask();

    toolsPanel->ShowPanel();
    jack->TurnOffHandler(false);
    // Stored here and not inside ShowTask, so outlines shown for the screw manager do not replace
    // the wheel's own, which tool placing and the closing sparkles read.
    currentHelpImageTransform = ShowTask(currentDamage);
    SpeakPrompt();
    if (currentTool == "compressor") TurnCompressorToTheWheel();
}

// Reads two forms of task: tool and side, such as "bolt_rightSide", or side, wheel and damage.
// Both set currentTool; a wheel task also prepares the car before the outline is returned.
Handle<Object> GameManager::ShowTask(const std::string& task) {
    const auto words = WordsOf(task);
    if (words[0] == "bolt" || words[0].find("screwdriver") != std::string::npos) {
        currentTool = words[0] == "bolt" ? "bolt" : "screwdriver";
        return helpImageManager->ShowImage(currentTool + "_" + words.at(1));
    }
    const bool front = words.at(kWheel) == "frontWheel";
    if (words.at(kDamage) == "Broken" || words[kDamage] == "Wheel") {
        currentTool = "jack";
        // The jack lifts the end with the damaged wheel, so the pivot is the opposite axle.
        currentCar->SetPivot(front ? "back" : "front");
        return helpImageManager->ShowImage("jack_" + words[kSide]);
    }
    currentTool = "compressor";
    currentCar->SetFlatTireFrontWheel(front);
    return helpImageManager->ShowImage("compressor_" + words[kSide] + "_" + words[kWheel]);
}

void GameManager::SpeakPrompt() {
    const std::string& damage = infoCurrentDamage[kDamage];
    if (damage == "Broken") {
        AudioController::PlaySound("n-60");
    } else if (damage == "Wheel") {
        AudioController::PlaySound("n-61");
        const SoundClip* loose = Jov::LocalizationManager::GetSound("n-61");
        // The count starts at 1 and the table at 0, so "2" picks entry 1. A number outside 1 to 3
        // makes at() throw.
        const char* count = kMissingBoltsLines.at(std::stoi(infoCurrentDamage[kMissingBolts]) - 1);
        // The second line waits for the first to end; a missing clip counts as zero seconds, which
        // leaves just the short gap.
        Later((loose ? loose->Length() : 0) + kPauseBetweenLines,
              {this, [count] { AudioController::PlaySound(count); }});
    } else {
        const bool flat = damage == "BlowAway";
        AudioController::PlaySound(flat ? "n-59" : "n-58");
        compressorControlPanel->ShowHelpFinger(flat ? "top" : "bottom");
    }
}

void GameManager::TurnCompressorToTheWheel() {
    Object& machine = compressor->Owner();
    if ((currentHelpImageTransform->LocalScale().x < 0) != (machine.LocalScale().x < 0)) Mirror(machine);
}

void GameManager::ShowInstruments(int kind) {
    if (kind != Car::kNeedsJack && kind != Car::kNeedsCompressor) return;
    const int needed = kind == Car::kNeedsJack ? kJack : kCompressor;
    // Both lists are read with the same index, so the scene must put the jack first and the
    // compressor second in each.
    for (const int index : {kJack, kCompressor}) {
        instruments[index]->SetActive(index == needed);
        panels[index]->SetActive(index == needed);
    }
}

void GameManager::PanelShowed() {
    awaits_tool_ = true;
    for (const auto& tool : controllers) {
        tool->SwitchDrag(true);
        tool->SwitchTurnBack(true);
    }
}

void GameManager::ControllerHandler(SpriteTouchHandler& tool) {
    if (!awaits_tool_ || tool.Owner().Name() != currentTool) return;
    const Vec2 at = tool.Owner().Position();
    // The drop counts if the tool is near its outline or still near its start. At 3 from the
    // outline and 4 from the start it is accepted, at 3 and 6 it is not.
    if (Distance(at, currentHelpImageTransform->Position()) > kReachOfOutline &&
        Distance(at, tool.startPosition) > kReachOfStart) {
        return;
    }
    // Cleared at once so that letting go of the placed tool again does not place it twice;
    // PanelShowed sets it for the next task.
    awaits_tool_ = false;
    helpImageManager->HideImage(currentHelpImageTransform->Name());
    AudioController::PlaySound(kSetDownSound);
    toolsPanel->HidePanel(currentTool);
    currentTool == "jack" ? PlaceJack(tool) : PlaceCompressor(tool);
}

void GameManager::PlaceJack(SpriteTouchHandler& tool) {
    jackControlPanel->MovePult(true);
    onJectDirection()(true);
    instruments[kCompressor]->SetActive(false);
    jack->Switch(true);
    jack->TurnBackSwitch(false);
    jack->DragSwitch(false);
    jack->TurnOffHandler(true);
    // Marks the way up: CarLifted counts while this is set, CarDown once jackLiftedCar has cleared
    // it.
    liftCar = true;
    tool.MoveTo(Vec3(Vec2(currentHelpImageTransform->Position()), kJackDepth));
    jackControlPanel->ShowHelpFinger("top");
}

void GameManager::PlaceCompressor(SpriteTouchHandler& tool) {
    compressorControlPanel->MovePult(true);
    instruments[kJack]->SetActive(false);
    // The damage word is read as a WheelState name, so both enums must spell "BlowAway" and
    // "Pumped" alike.
    compressor->Switch(true, Jov::Utils::ToEnum<WheelState>(infoCurrentDamage[kDamage]));
    tool.MoveTo(currentHelpImageTransform->Position());
}

void GameManager::FinishedPumping() {
    compressor->Switch(false, WheelState::Normal);
    SparkleAt(*currentHelpImageTransform);
    NewTask();
}

void GameManager::jackLiftedCar() {
    if (!liftCar) return;
    StopJack();
    liftCar = false;
    Later(kPauseBeforeCloseUp, {this, [this] { fadeScreen->Fade_Screen("changeWheel"); }});
}

// Ends the jack task on the way down; a CarDown that comes before the lift is complete is ignored.
void GameManager::jackPutDownCar() {
    if (liftCar) return;
    StopJack();
    SparkleAt(*currentHelpImageTransform);
    NewTask();
}

void GameManager::StopJack() {
    jack->Cancel();
    jack->Switch(false);
}

void GameManager::FadeHandler(const std::string& message) {
    if (message == "changeWheel") EnterCloseUp();
    if (message == "overChangeWheel") LeaveCloseUp();
    if (message == "backGround") ShowOtherSide();
    if (message == "GameOver") {
        toolsPanel->ReturnItemOnPanel();
        ShowOtherSide();
        SendOff();
    }
}

// The background and both mirrors toggle: the second call, at "GameOver", undoes the first and
// shows the right side again for the departure.
void GameManager::ShowOtherSide() {
    ShowBannerSoon();
    backGround->sprite = backGround->sprite == backGround_1 ? backGround_2 : backGround_1;
    Mirror(backGround->Owner());
    Mirror(currentCar->CarTransform());
}

void GameManager::SendOff() {
    currentCar->HappyDriverInCar();
    CarMoveAway();
}

void GameManager::CarMoveAway() {
    AudioController::PlaySound("n-24");
    currentCar->DriverWaving();
    Later(kSecondsUntilDeparture, {this, [this] { currentCar->MoveAway(); }});
    // Both delays start now, so the car has one second to drive off before the visit finishes.
    Later(kSecondsUntilRoad, {this, &GameManager::NextLvL});
}

void GameManager::NextLvL() {
    FinishVisit(Jov::Scenes::Road);
}

void GameManager::ShowBannerSoon() {
    Later(kPauseBeforeBanner, {this, [] { AdsManager::ShowSmallBanner(BannerPosition::Undefined); }});
}

void GameManager::SparkleAt(const Object& spot) {
    if (!sparkles) return;
    sparkles->Owner().SetPosition(spot.Position());
    sparkles->Play();
}

}  // namespace game::TireService_2
