/*
 * Writes analytics calls to the trace as "analytics" entries and sends nothing itself. Both
 * recorders turn their arguments into strings and pass them through Record; events with parameters
 * take RecordEvent first.
 */
#include "engine/sdk/analytics.h"

#include <fmt/format.h>

#include "engine/core/trace.h"

namespace engine::Analytics {
namespace {

// The spelling shows the type: 'text', 3, 3.0.
template <class T>
std::string Spelled(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        // The # keeps the decimal point, so a whole 3.0 is not written like the integer 3.
        return fmt::format("{:#}", value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        return "'" + value + "'";
    }
}

void Record(std::string call, std::vector<std::string> args) {
    Trace::Call("analytics", std::move(call), std::move(args));
}

// A template because the two services have their own entry types, each with a name and a variant
// value. An event "finish" with an integer level of 3 gives the arguments "finish" and "level=3",
// in the order given.
template <class Entry>
void RecordEvent(std::string call, const std::string& event, const std::vector<Entry>& entries) {
    std::vector<std::string> args{event};
    for (const Entry& entry : entries) {
        args.push_back(entry.name + "=" +
                       std::visit([](const auto& value) { return Spelled(value); }, entry.value));
    }
    Record(std::move(call), std::move(args));
}

class AppRecorder final : public AppService {
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        RecordEvent("App.LogEvent", name, parameters);
    }
    void SetCurrentScreen(const std::string& screen, const std::string& screen_class) override {
        Record("App.SetCurrentScreen", {screen, screen_class});
    }
};

class EngineRecorder final : public EngineService {
    void SetLimitUserTracking(bool limit) override {
        // Spells the flag as true or false, where std::to_string would give 1 or 0.
        Record("Engine.SetLimitUserTracking", {fmt::to_string(limit)});
    }
    void SetDeviceStatistics(bool send) override {
        Record("Engine.SetDeviceStatistics", {fmt::to_string(send)});
    }
    void CustomEvent(const std::string& name, const std::vector<Field>& fields) override {
        RecordEvent("Engine.CustomEvent", name, fields);
    }
};

}  // namespace

AppService& AppService::Current() {
    // Built at first use and shared by all callers; it holds no state of its own.
    static AppRecorder recorder;
    return recorder;
}

EngineService& EngineService::Current() {
    static EngineRecorder recorder;
    return recorder;
}

}  // namespace engine::Analytics
