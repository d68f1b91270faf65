#pragma once

#include "engine/ui/pointer_events.h"
#include "framework/framework.h"

namespace Jov::Utility {

class DestroyWithDelay final : public Component {
public:
    // Despite its name no hook: a scene binds it to an event.
    void OnStart() { Owner().Destroy(seconds); }
    void Describe(Schema& schema) override;

    float seconds = 3;
};

// Shows `plug` while the device is offline, looking once a second.
class NoInternetPlug final : public Component, public PointerListener {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void Describe(Schema& schema) override;

    Handle<Object> plug;
    bool forAssetBundlesOnly = false;

private:
    void OnEnable() override;
    void OnDisable() override { check_.Stop(); }
    void Refresh();

    RoutineHandle check_;
};

// Hides an object that should no longer be used, and complains of it.
class ObsoletedTemplateComponent final : public Component {
public:
    void Describe(Schema& schema) override { schema.Optional("comment", comment); }

    std::string comment;

private:
    void OnFirstFrame() override;
};

}  // namespace Jov::Utility
