#pragma once

#include "engine/render/camera.h"
#include "game/stations/shared/coverage_mask.h"

namespace game {

// A mask that is stamped under the finger and is done at seven tenths of the layer's whole box.
class TouchMask : public CoverageMask {
public:
    virtual void StartMask();
    // Without one, touches go through the main camera.
    void SetCameraMask(Handle<Camera> camera) { cameraMask = std::move(camera); }

    void Describe(Schema& schema) override;

protected:
    std::optional<Vec2> BrushPoint(const Gesture& touch) const override;

    Handle<Camera> cameraMask;
    bool washing = true;  // stamping is allowed
};

// The dirt or the foam of the car wash; it is started again for each car.
class MaskCarWash final : public TouchMask {
public:
    NESTED_ENUM(maskType, dirt, foam);

    MaskCarWash() { washing = false; }

    static Event<MaskCarWash&>& OnMaskStart();
    void StartMask() override;
    void Switch(bool state) { washing = state; }

    void Describe(Schema& schema) override;

    maskType type = maskType::dirt;
    Event<const std::string&> CleaningEnd;  // with the name of `type`

private:
    void OnFadedOut() override { CleaningEnd(NameOf(type)); }
};

// Every touch stamps it, once a scene has called StartMask.
class MaskAlpha final : public TouchMask {
public:
    void SetCamera(Handle<Camera> camera) { SetCameraMask(std::move(camera)); }

    void Describe(Schema& schema) override;

    Event<> CleaningEnd;
    Event<> OnMaskStart;  // never raised

private:
    void OnFadedOut() override { CleaningEnd(); }
};

// For demonstrations: it starts by itself and ends silently.
class ExampleMask final : public TouchMask {
public:
    static Event<ExampleMask&>& OnMaskStart();
    void StartMask() override;
    void Switch(bool state) { washing = state; }

    void Describe(Schema& schema) override;

    Event<const std::string&> CleaningEnd;  // never raised

private:
    void OnCreate() override { StartMask(); }
    void OnFadedOut() override {}
};

}  // namespace game
