#include "engine/platform/class_bridge.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/trace.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

std::map<std::string, BridgedClass::StandIn>& StandIns() {
    static std::map<std::string, BridgedClass::StandIn> stand_ins;
    return stand_ins;
}

struct ArgumentText {
    // The activity has no value to print, so a fixed word marks it. The rest print plainly: true,
    // 42 or the string itself.
    std::string operator()(HostActivity) const { return "activity"; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

void BridgedClass::AddStandIn(const std::string& class_name, StandIn answer) {
    StandIns()[class_name] = std::move(answer);
}

void BridgedClass::RemoveStandIn(const std::string& class_name) {
    StandIns().erase(class_name);
}

BridgedClass::BridgedClass(std::string name) : name_(std::move(name)) {
    if (Device::Facts().platform != Platform::Android || !StandIns().contains(name_)) {
        throw BridgeError("There is no class " + name_);
    }
    answer_ = StandIns()[name_];
}

BridgedClass::Result BridgedClass::Call(const std::string& method, const Arguments& arguments) const {
    std::vector<std::string> texts;
    for (const Argument& argument : arguments) texts.push_back(std::visit(ArgumentText{}, argument));
    Trace::Call("plugin", name_ + "." + method, std::move(texts));
    return answer_ ? answer_(method, arguments) : std::nullopt;
}

}  // namespace engine
