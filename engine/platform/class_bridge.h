#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class BridgeError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The phone's current activity, which plugins take as an argument.
struct HostActivity {};

// A class of the phone's system, called by name. There is no such system here: a class exists only
// on an Android device and only if a stand-in was added for it. Every call is traced as a "plugin"
// call named "CLASS.METHOD".
class BridgedClass {
public:
    using Argument = std::variant<bool, int, std::int64_t, std::string, HostActivity>;
    using Arguments = std::vector<Argument>;
    using Result = std::optional<std::string>;
    using StandIn = std::function<Result(const std::string& method, const Arguments& arguments)>;

    // Replaces an earlier one. Without `answer` every call succeeds with no result.
    static void AddStandIn(const std::string& class_name, StandIn answer = {});
    static void RemoveStandIn(const std::string& class_name);

    // Throws BridgeError for an unknown class.
    explicit BridgedClass(std::string name);

    // Calls a static method. What the stand-in throws comes through.
    Result Call(const std::string& method, const Arguments& arguments = {}) const;

private:
    std::string name_;
    StandIn answer_;
};

}  // namespace engine
