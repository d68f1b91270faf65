/*
 * Gives tests a component that writes each of its hooks into a shared list, and a fixture that
 * makes it known to scene files. Tests read the list with TakeStory and steer a probe through its
 * public fields, set from the scene text or in code.
 */
#pragma once

#include "tests/support/support.h"

namespace test {

// Being inline, it is one list for the whole program, so test files can add their own entries
// beside those of the probes.
inline std::vector<std::string> story;

inline std::vector<std::string> TakeStory() {
    return std::exchange(story, {});
}

// Tells the story of its hooks, and does what a test asks of it in them.
class Probe : public Component {
public:
    void Describe(Schema& schema) override {
        schema.Optional("order", order);
        schema.Optional("hide_on_create", hide_on_create);
        schema.Optional("label", label);
        schema.Optional("other", other);
        schema.Optional("poked", poked);
        schema.Operation("Tell", this, &Probe::Tell);
    }
    void Tell(const std::string& what) { story.push_back(Owner().Name() + " " + what); }
    void Hear() { Tell("heard"); }

    int order = 0;
    bool hide_on_create = false;
    std::string label;
    Handle<Probe> other;
    Event<> poked;
    Action on_update;

private:
    void OnCreate() override {
        Tell("create");
        // Comes after the telling, so "create" is on record even when the probe hides itself at
        // once.
        if (hide_on_create) Owner().SetActive(false);
    }
    void OnEnable() override { Tell("enable"); }
    void OnFirstFrame() override { Tell("first"); }
    // Called even when a test has set nothing, so an empty Action must be callable.
    void OnUpdate() override { on_update(); }
    void OnDisable() override { Tell("disable"); }
    // The handle is empty once the other probe is gone, so the text shows whether it was still
    // alive at this point.
    void OnDestroy() override { Tell(other ? "destroy, sees " + other->Owner().Name() : "destroy"); }
    int ExecutionOrder() const override { return order; }
};

class WithProbe : public testing::Test {
protected:
    WithProbe() { Registry::AddComponent<Probe>("Probe"); }

    static Probe& NewProbe(const std::string& name) {
        Probe& probe = Object::Create(name).Add<Probe>();
        // Gets the first-frame hook over with; all that was told so far is then dropped, including
        // entries from other probes.
        RunFrames();
        TakeStory();
        return probe;
    }
};

}  // namespace test
