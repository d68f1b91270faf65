/*
 * Keeps the game's progress in Preferences, under one key for each value, with no copy in memory.
 * Several getters also write: they create a missing entry or move a rotation on, so calling one
 * twice can give two answers. The Store helpers save at once, and code that sets values directly
 * relies on a later Store to save them too.
 */
#include "game/core/game_settings.h"

#include <algorithm>

#include "engine/platform/preferences.h"

namespace game {
namespace {

constexpr const char* kTaskKey = "CurrentTask";
constexpr const char* kRateKey = "RateModule";
constexpr const char* kMoneyKey = "GameMoney";
constexpr const char* kHangarsKey = "ListHangars";
constexpr const char* kEngineKey = "BrokenEngineDetail";
constexpr const char* kTyresKey = "CurrentTaskTireService";
constexpr const char* kPaymentKey = "RefillTask";

constexpr int kStartingMoney = 120;
constexpr int kTyrePlans = 6;
constexpr const char* kCash = "checkBox";
constexpr const char* kCard = "terminal";

void Store(const std::string& key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

void Store(const std::string& key, std::string value) {
    Preferences::SetString(key, std::move(value));
    Preferences::Save();
}

}  // namespace

void GameSettings::TaskIsComplete(std::optional<int> taskNumber) {
    // An empty optional compares as less than 0, so it goes on to the counting below, as a
    // negative number does. An explicit number leaves the rating flag as it was.
    if (taskNumber >= 0) return Store(kTaskKey, *taskNumber);
    // The first call only creates the count, at 0; the second makes it 1.
    const int finished = Preferences::Has(kTaskKey) ? Preferences::GetCount(kTaskKey) + 1 : 0;
    Preferences::SetInt(kTaskKey, finished);
    // Also saves the count set above. The flag is raised at 4 and 8 and lowered by the next
    // counted visit.
    SetRateModuleState(finished == 4 || finished == 8);
}

int GameSettings::FinishedVisits() {
    return Preferences::GetCount(kTaskKey);
}

std::vector<Jov::Scenes> GameSettings::GetCurrentTask() {
    if (!Preferences::Has(kTaskKey)) TaskIsComplete();
    // A count of 0 opens Refill alone, 2 opens the first three tasks, and 5 or more opens all six.
    const int last = std::min<int>(FinishedVisits(), tasks.size() - 1);
    return {tasks.begin(), tasks.begin() + last + 1};
}

bool GameSettings::GetRateModuleState() {
    return Preferences::GetInt(kRateKey) == 1;
}

void GameSettings::SetRateModuleState(bool state) {
    Store(kRateKey, state ? 1 : 0);
}

void GameSettings::NewGame() {
    Preferences::SetInt(kMoneyKey, kStartingMoney);
    Preferences::SetString(kHangarsKey, NameOf(Jov::Scenes::Refill) + "," + NameOf(Jov::Scenes::TireService));
    // Called for its side effect: a missing flag is created as pending, while an existing one
    // keeps its value.
    for (const firstGame flag : kVisitFlags) FirstGameState(flag);
    FirstGameOver(firstGame::firstEntry);
}

bool GameSettings::FirstGameState(firstGame flag) {
    if (!Preferences::Has(NameOf(flag))) FirstGame(flag);
    return Preferences::GetInt(NameOf(flag)) != 0;
}

void GameSettings::FirstGame(firstGame flag) {
    Store(NameOf(flag), 1);
}

void GameSettings::FirstGameOver(firstGame flag) {
    Store(NameOf(flag), 0);
}

int GameSettings::GetGameMoney() {
    return Preferences::GetCount(kMoneyKey);
}

void GameSettings::SetGameMoney(int quantity) {
    // Spending 150 out of 120 leaves 0, not -30.
    Store(kMoneyKey, std::max(quantity, 0));
}

void GameSettings::SetNewHangar(const std::string& hangarName) {
    Store(kHangarsKey, Preferences::GetString(kHangarsKey) + "," + hangarName);
}

std::vector<std::string> GameSettings::GetListHangars() {
    // Starts with one empty name, so text without a comma gives one entry and an empty text gives
    // one empty entry.
    std::vector<std::string> names(1);
    for (const char letter : Preferences::GetString(kHangarsKey)) {
        if (letter == ',') {
            names.emplace_back();
        } else {
            names.back() += letter;
        }
    }
    return names;
}

std::string GameSettings::GetBrokenEngineDetail() {
    const std::string broken = Preferences::GetString(kEngineKey, std::string(details.front()));
    const auto found = std::ranges::find(details, broken);
    // The next part is stored while the current one is returned: "filter2" stores "water1", and
    // "water2" wraps round to "motor".
    if (found != details.end())
        SetBrokenEngineDetail(details[(found - details.begin() + 1) % details.size()]);
    return broken;
}

void GameSettings::SetBrokenEngineDetail(std::string_view name) {
    if (std::ranges::find(details, name) != details.end()) Store(kEngineKey, std::string(name));
}

int GameSettings::GetNewTaskTireService() {
    const int stored = Preferences::GetCount(kTyresKey);
    // Plans run from 0 to 5. After plan 5 the stored value is 6, which reads as plan 0 next time.
    const int plan = stored < kTyrePlans ? stored : 0;
    Store(kTyresKey, plan + 1);
    return plan;
}

std::string GameSettings::TaskForRefill() {
    const std::string payment = Preferences::GetString(kPaymentKey, kCash);
    // Both tests look at the value read at the start, so the first store cannot trigger the
    // second.
    if (payment == kCash) Store(kPaymentKey, kCard);
    if (payment == kCard) Store(kPaymentKey, kCash);
    return payment;
}

// `variable` is itself the preference key, so it must differ from the other keys. A range of 3
// gives 0, 1, 2, 0; a negative range counts by its size, and 0 or 1 always gives 0. A stored value
// beyond the range restarts at 0.
int GameSettings::GetVariableInQueue(const std::string& variable, int range) {
    const int last = std::max(std::abs(range) - 1, 0);
    const int stored = Preferences::GetCount(variable);
    const int value = stored <= last ? stored : 0;
    const bool goes_on = value < last || !Preferences::Has(variable);
    Store(variable, goes_on ? value + 1 : 0);
    return value;
}

const GameSettings::ColorDict& GameSettings::GetColorDict() {
    // Built on the first call and shared afterwards, so the returned reference stays valid while
    // the game runs.
    static const ColorDict color_dict{
        {"red", Color::FromBytes(255, 0, 0)},      {"yellow", Color::FromBytes(255, 244, 51)},
        {"green", Color::FromBytes(115, 248, 52)}, {"orange", Color::FromBytes(255, 95, 7)},
        {"purple", Color::FromBytes(85, 9, 170)},  {"grey", Color::FromBytes(89, 89, 89)},
        {"blue", Color::FromBytes(9, 0, 221)},     {"pink", Color::FromBytes(255, 109, 203)},
        {"azure", Color::FromBytes(55, 205, 255)},
    };
    return color_dict;
}

}  // namespace game
