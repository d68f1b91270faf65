/*
 * Checks event names and passes events to the subscribed sinks. The first call of Hub builds the
 * State, which subscribes to scene changes and plans the start event, so touching Log, the sinks
 * or the hook is enough to switch this on. Scene names go through LogScreenView, where the hook
 * can change them, and end in the same Log.
 */
#include "framework/core/analytics_manager.h"

#include "engine/core/utf8.h"
#include "engine/scene/stage.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/utils.h"

namespace Jov {
namespace {

constexpr std::size_t kLongestName = 40;

void LogStart() {
    AnalyticsManager::Log(AnalyticsEvents::StartApplication);
}

// The hook gets the name by reference after the mode is added: scene "Level" in mode 2 arrives as
// "Level_2", in mode 0 as "Level".
void LogScreenView(const std::string&, const std::string& scene) {
    if (scene == "None") return;
    std::string name = scene;
    if (const int mode = AnalyticsManager::game_mode(); mode > 0) name += fmt::format("_{}", mode);
    Utils::Try("AnalyticsManager OnScreenViewLog",
               [&] { AnalyticsManager::OnScreenViewLog()(name, World::ActiveScene()); });
    if (!name.empty()) AnalyticsManager::Log(AnalyticsEvents::LogScreen, name);
}

struct State {
    // LogStart must not be called directly here: through Log it would enter Hub again while the
    // static State is still being built.
    State() {
        Stage::ActiveSceneChanged() += &LogScreenView;
        // A frame later, when the sinks of both start-up batches have subscribed.
        NextFrameCall::Add(&LogStart);
    }

    Multicast<const std::string&, AnalyticsManager::Fields*> sinks;
    AnalyticsManager::ScreenViewHandler screen_view_hook;
    int game_mode = 0;
};

State& Hub() {
    static State state;
    return state;
}

struct ValueText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

Multicast<const std::string&, AnalyticsManager::Fields*>& AnalyticsManager::OnLogEvent() {
    return Hub().sinks;
}

AnalyticsManager::ScreenViewHandler& AnalyticsManager::OnScreenViewLog() {
    return Hub().screen_view_hook;
}

int AnalyticsManager::game_mode() {
    return Hub().game_mode;
}

void AnalyticsManager::SetGameMode(int mode) {
    Hub().game_mode = mode;
}

// The name is checked on every platform, so a bad one shows up on a desktop too: 40 characters
// pass, 41 are refused.
void AnalyticsManager::Log(const std::string& event_name, Fields* fields) {
    const auto& sinks = Hub().sinks;
    if (event_name.empty() || Utf8::Length(event_name) > kLongestName) {
        engine::Log::Error(fmt::format("{}Invalid parameter name: Param names can be 1..{} characters long!",
                                       log_tag, kLongestName));
    } else if (Device::IsMobile()) {
        Utils::Try(log_tag, [&] { sinks.Invoke(event_name, fields); });
    }
}

std::string AnalyticsManager::ConvertValueToString(const FieldValue& value) {
    return std::visit(ValueText{}, value);
}

// Fields level = 3 and won = true give "level:3;won:True". No list and an empty one both give an
// empty text.
std::string AnalyticsManager::ConvertFieldsToString(const Fields* fields) {
    if (!fields) return {};
    std::vector<std::string> pairs;
    for (const auto& [key, value] : *fields) pairs.push_back(key + ":" + ConvertValueToString(value));
    return fmt::to_string(fmt::join(pairs, ";"));
}

}  // namespace Jov
