#pragma once

#include "engine/platform/device.h"
#include "framework/core/service_fade.h"
#include "framework/scenes/scene_loader.h"
#include "tests/support/play.h"

namespace test {

// The whole game on an Android phone that is online.
class PhoneTest : public testing::Test, public Tracked {
protected:
    PhoneTest() {
        Device::Facts().platform = Platform::Android;
        Device::Facts().reachability = Reachability::LocalNetwork;
    }

    // The screen is dark, or on its way there or back.
    static bool IsCovered() { return World::Find<Jov::ServiceFade>() != nullptr; }

    // The calls to one service so far, each as its name and arguments with blanks between them.
    static std::vector<std::string> CallsTo(std::string_view service) {
        std::vector<std::string> calls;
        for (const Trace::Record& call : Traced("call")) {
            if (call.Text("service") == service) calls.push_back(Spelled(call));
        }
        return calls;
    }

    static std::string Spelled(const Trace::Record& call) {
        std::string text = call.Text("name");
        for (const auto& argument : std::get<std::vector<std::string>>(call.fields.back().value)) {
            text += " " + argument;
        }
        return text;
    }
};

}  // namespace test
