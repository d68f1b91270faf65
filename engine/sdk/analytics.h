#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// What the game needs of its two analytics services. Behind both stands a recorder that sends nothing
// anywhere; its calls are traced as "analytics" calls.
namespace engine::Analytics {

template <class... Types>
struct Named {
    std::string name;
    std::variant<Types...> value;
};

// The app analytics SDK.
class AppService {
public:
    using Parameter = Named<std::string, std::int64_t, double>;

    static AppService& Current();

    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;
    virtual void SetCurrentScreen(const std::string& screen, const std::string& screen_class) = 0;

protected:
    ~AppService() = default;
};

// The engine's own service.
class EngineService {
public:
    using Field = Named<std::string, int, float>;

    static EngineService& Current();

    virtual void SetLimitUserTracking(bool limit) = 0;
    virtual void SetDeviceStatistics(bool send) = 0;
    virtual void CustomEvent(const std::string& name, const std::vector<Field>& fields = {}) = 0;

protected:
    ~EngineService() = default;
};

}  // namespace engine::Analytics
