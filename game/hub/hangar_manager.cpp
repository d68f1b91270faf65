/*
 * Turns the stored visit count into open doors, and leads from a tapped door to its scene.
 * OpenHangar opens the finished tasks' doors at once and leaves the next one to a delayed
 * announcement. That announcement starts a chain of waits, announcement_, then dialog_1, then
 * dialog_2, and a tap on an open door kills all three before the scene switches. An interstitial
 * holds up the two dialogue waits.
 */
#include "game/hub/hangar_manager.h"

#include "framework/ads/ads_manager.h"
#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "framework/tools/rating/rate_me_module.h"
#include "game/core/game_settings.h"

namespace game {
namespace {

using Jov::AudioController;
using Jov::Scenes;

// An index into `hangars`, so the scene must list at least seven doors; at() throws on fewer.
constexpr int kAlwaysOpenDoor = 6;
constexpr float kAnnouncementDelay = 3.5f;
constexpr float kPauseBeforeSpeaking = 1;
constexpr float kPauseBetweenLines = 0.2f;

constexpr const char* kOpeningLine = "n-50";
const std::map<Scenes, std::string> kDoorLines{
    {Scenes::Refill, "n-52"},   {Scenes::TireService, "n-53"}, {Scenes::WashCar, "n-54"},
    {Scenes::Painting, "n-55"}, {Scenes::Workshop, "n-51"},    {Scenes::RepairCar, "n-55"},
};

// The call is dropped, not made early.
void KillTween(Tween& call) {
    call.Kill();
}

}  // namespace

void HangarManager_2::Describe(Schema& schema) {
    schema.Required("hangars", hangars);
    schema.Required("tuning", tuning);
    schema.Operation("NextHangar", this, &HangarManager_2::NextHangar);
}

void HangarManager_2::OnCreate() {
    // Tasks find their door here through at(), so each task needs a door with its scene. If two
    // doors share a scene, the later one in the list wins.
    for (const auto& door : hangars) dict[door->HangarName()] = door;
    hangars.at(kAlwaysOpenDoor)->SwitchStateTask(true, true);
}

void HangarManager_2::OnEnable() {
    Listen(Jov::AdsManager::OnInterstitialShown(), {this, &HangarManager_2::OnInterstitialShown});
    Listen(Jov::AdsManager::OnInterstitialClosed(), {this, &HangarManager_2::OnInterstitialClosed});
    for (const auto& door : hangars) Listen(door->OnClick, {this, &HangarManager_2::HangarButtonPress});
}

void HangarManager_2::OnFirstFrame() {
    tuning->SwitchStateTask(true, false);
    OpenHangar();
}

void HangarManager_2::OpenHangar() {
    const std::vector<Scenes> open_tasks = GameSettings::GetCurrentTask();
    // Capped, since visits can outnumber tasks: with 6 tasks and 8 visits `done` is 6 and no next
    // door is left. With 2 visits, tasks 0 and 1 open now and task 2 waits for the announcement.
    const auto done = std::min<std::size_t>(GameSettings::FinishedVisits(), open_tasks.size());
    if (done < open_tasks.size()) dict.at(open_tasks[done])->Owner().SetActive(true);
    for (std::size_t task = 0; task < done; ++task) dict.at(open_tasks[task])->SwitchStateTask(true, false);

    // Read once and captured by value: the stored state is cleared below, well before the
    // announcement runs, and the door's line must still stay unspoken when the dialogue was shown.
    const bool rating_due = GameSettings::GetRateModuleState();
    const auto announce = [this, open_tasks, done, rating_due] {
        HighlightNextDoor(open_tasks, done, !rating_due);
    };
    // Otherwise a second call within the delay would leave the older announcement to run with its
    // outdated task list.
    KillTween(announcement_);
    announcement_ = Tween::After(kAnnouncementDelay, {this, announce}).Unscaled();

    if (rating_due) {
        GameSettings::SetRateModuleState(false);
        RateMePlugin::RateMeModule::ShowDialogue(/*show=*/true, /*forse=*/false, /*load_scene=*/true);
    }
}

void HangarManager_2::HighlightNextDoor(const std::vector<Scenes>& open_tasks, std::size_t done, bool play) {
    tuning->SwitchStateTask(true, false);
    // With every task done there is no next door, so a random finished one is lit and nothing is
    // spoken.
    if (done == open_tasks.size()) return dict.at(Random::Pick(open_tasks))->AnimActiveScene();
    dict.at(open_tasks[done])->SwitchStateTask(true, true);
    if (play) PlayAudio(open_tasks[done]);
}

void HangarManager_2::PlayAudio(Scenes scene) {
    const auto line = kDoorLines.find(scene);
    // A door without a line returns before Hush, so speech already under way is not cut off.
    if (line == kDoorLines.end()) return;
    Hush();
    // Holding the iterator is fine, as the constant map is never changed and lives for the whole
    // run.
    dialog_1 =
        Tween::After(kPauseBeforeSpeaking, {this, [this, line] { SayOpening(line->second); }}).Unscaled();
}

void HangarManager_2::SayOpening(const std::string& door_line) {
    const float length = AudioController::PlaySound(kOpeningLine);
    tempAudio = door_line;
    dialog_2 = Tween::After(length + kPauseBetweenLines, {this, &HangarManager_2::SayDoorLine}).Unscaled();
}

void HangarManager_2::SayDoorLine() {
    AudioController::PlaySound(tempAudio);
}

void HangarManager_2::Hush() {
    // The waits go as well as the sound, or a line still due would start after the release.
    KillTween(dialog_1);
    KillTween(dialog_2);
    AudioController::Release(/*leave_music=*/true);
}

void HangarManager_2::HangarButtonPress(HangarInfo& hangar) {
    if (!hangar.ActiveQuest()) return;
    // Hush does not cover this wait, which could otherwise still open a door and start speaking
    // during the switch.
    KillTween(announcement_);
    Hush();
    AudioController::PlaySound("Button - Click");
    Jov::SceneLoader::SwitchToScene(hangar.HangarName());
}

void HangarManager_2::NextHangar() {
    for (const auto& door : hangars) door->SwitchStateTask(false, false);
    GameSettings::TaskIsComplete();
    OpenHangar();
}

void HangarManager_2::OnInterstitialShown() {
    dialog_1.Pause();
    dialog_2.Pause();
    interstitialShown = true;
}

void HangarManager_2::OnInterstitialClosed() {
    // A close with no showing before it resumes nothing, and clearing the flag makes a repeated
    // close harmless.
    if (!std::exchange(interstitialShown, false)) return;
    dialog_1.Play();
    dialog_2.Play();
}

}  // namespace game
