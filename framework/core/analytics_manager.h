#pragma once

#include <cstdint>
#include <variant>

#include "engine/core/world.h"
#include "framework/core/safe_event.h"

namespace Jov {

NAMED_ENUM(AnalyticsEvents, StartApplication = 0, CloseApplication = 1, LogScreen = 2, Promo = 3,
           VersionApplication = 4, Custom = 7, LevelComplete = 10, DownloadFromServer = 11,
           Notification = 12);

// Hands events to the subscribed sinks, on phones only. From its first use on it reports the start
// of the application and every change of the active scene.
class AnalyticsManager {
public:
    using FieldValue =
        std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;
    // In the order of insertion. All sinks get the same list, or none, and may change it.
    using Fields = std::vector<std::pair<std::string, FieldValue>>;
    using EventHandler = Callback<const std::string&, Fields*>;
    // May rewrite the screen's name, or empty it to send nothing.
    using ScreenViewHandler = Callback<std::string&, const Scene&>;

    static constexpr std::string_view log_tag = "Analytics ► ";

    static Multicast<const std::string&, Fields*>& OnLogEvent();
    static ScreenViewHandler& OnScreenViewLog();
    // Above 0 it is appended to screen names.
    static int game_mode();
    static void SetGameMode(int mode);

    static void Log(const std::string& event_name, Fields* fields = nullptr);
    // `value`, unless empty, is sent as the field "message".
    template <NamedEnum E>
    static void Log(E event_name, const std::string& value = {}) {
        Fields fields{{"message", value}};
        Log(NameOf(event_name), value.empty() ? nullptr : &fields);
    }

    static std::string ConvertValueToString(const FieldValue& value);
    static std::string ConvertFieldsToString(const Fields* fields);
};

}  // namespace Jov
