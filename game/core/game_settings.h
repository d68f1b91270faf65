#pragma once

#include <array>
#include <map>
#include <optional>

#include "framework/core/language.h"
#include "framework/core/safe_event.h"
#include "framework/scenes/scenes.h"
#include "game/game.h"

namespace game {

// The first-time flags. Their names are their preference keys.
NAMED_ENUM(firstGame, firstRefill, firstTireService, firstCarWash, firstPainting, firstWorkshop, firstTuning,
           firstCogwheelGame, firstPipingGame, firstBrokenMotorGame, firstOpenHangarScene, firstEntry);

// The progress store: what the child has achieved. Every write is saved before it returns.
class GameSettings {
public:
    using ColorDict = std::map<std::string, Color>;

    // The order in which the hangar opens its doors.
    static constexpr std::array tasks{Jov::Scenes::Refill,   Jov::Scenes::TireService,
                                      Jov::Scenes::WashCar,  Jov::Scenes::Painting,
                                      Jov::Scenes::Workshop, Jov::Scenes::RepairCar};
    // The engine parts, in the order in which they break.
    static constexpr std::array<std::string_view, 6> details{"motor",   "battery", "filter1",
                                                             "filter2", "water1",  "water2"};
    // The flags that a new game creates: all but `firstEntry`.
    static constexpr std::array kVisitFlags{firstGame::firstRefill,          firstGame::firstCarWash,
                                            firstGame::firstPainting,        firstGame::firstTireService,
                                            firstGame::firstTuning,          firstGame::firstWorkshop,
                                            firstGame::firstCogwheelGame,    firstGame::firstPipingGame,
                                            firstGame::firstBrokenMotorGame, firstGame::firstOpenHangarScene};

    // Counts one finished visit; a number of 0 or more becomes the count instead.
    static void TaskIsComplete(std::optional<int> taskNumber = {});
    static int FinishedVisits();  // never negative
    // All the tasks that are open, in order. Until every one is done, the last is the current one.
    static std::vector<Jov::Scenes> GetCurrentTask();
    // Whether the rate-the-app dialog is due.
    static bool GetRateModuleState();
    static void SetRateModuleState(bool state);

    static void NewGame();
    // True while the first time is still to come.
    static bool FirstGameState(firstGame flag);
    static void FirstGame(firstGame flag);  // makes it pending again
    static void FirstGameOver(firstGame flag);

    static int GetGameMoney();
    static void SetGameMoney(int quantity);
    static void SetNewHangar(const std::string& hangarName);
    static std::vector<std::string> GetListHangars();

    // Rotations that make visits differ: each call also moves on to the next answer.
    static std::string GetBrokenEngineDetail();
    static int GetNewTaskTireService();
    static std::string TaskForRefill();  // "checkBox" (cash) or "terminal" (card)
    static int GetVariableInQueue(const std::string& variable, int range);
    static void SetBrokenEngineDetail(std::string_view name);

    // The body colours, by the lower-case names of CarColor.
    static const ColorDict& GetColorDict();

    // Start-up hook, before the first scene.
    static void UpdateSettings();

    // The rest passes through to the framework, for older callers. Music answers for the effects too.
    static bool IsVibroEnabled();
    static void EnableVibro(bool value);
    static bool IsSoundsEnabled();
    static bool IsMusicEnabled() { return IsSoundsEnabled(); }
    static void EnableSounds(bool value);
    static void EnableMusic(bool value) { EnableSounds(value); }
    static float GetSoundsVol();
    static void SetSoundsVol(float volume);
    static float GetMusicVol();
    static void SetMusicVol(float volume);
    static Languages::Language GetCurrentLang();
    static void SetCurrentLang(int lang);
    static void SaveSettings();

    static Jov::Multicast<float>& OnSoundsVolumeChanged();
    static Jov::Multicast<float>& OnMusicVolumeChanged();
    static Jov::Multicast<bool>& OnVibroEnabled();
    static Event<bool>& OnSoundsEnabled();  // never raised
    static Event<bool>& OnMusicEnabled() { return OnSoundsEnabled(); }

private:
    // What older versions kept here. It is read once and used by nothing.
    static inline bool actual = false;
    static inline bool vibro_on = true, sounds_on = true;
    static inline float music_vol = 1, sounds_vol = 1, music_vol_override = 1;
    static inline int current_lang = -1;
};

}  // namespace game
