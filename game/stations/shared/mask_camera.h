#pragma once

#include "engine/render/camera.h"
#include "game/core/car_info.h"
#include "game/stations/shared/coverage_mask.h"

namespace game {

// The old paint of a car or of one panel, which goes where a spray's nozzle points.
class MaskCamera final : public CoverageMask {
public:
    // What it needs of the scene's director.
    class Station {
    public:
        virtual bool GameType() const = 0;  // true for a whole car, false for single panels
        virtual Event<>& Spraying() const = 0;

    protected:
        ~Station() = default;
    };

    void Init() override;  // also runs at its first frame
    // Chooses the silhouette, the contour and the threshold; `index` is the panel.
    void SetTexture(CarType _carType, int index);
    void SetCamera(Handle<Camera> value) { camera = std::move(value); }
    void PaintingState(bool state) { painting = state; }

    // The breathing outline that says which panel is next.
    void ViewContur();
    void HideContur();

    void Describe(Schema& schema) override;

    Event<> CleaningEnd;
    // Set these before its first frame.
    Color color;
    int index = 0;  // the panel that it stands for; each mask owns its grid

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { Init(); }

    std::optional<Vec2> BrushPoint(const Gesture& touch) const override;
    void OnFadedOut() override { CleaningEnd(); }

    Station& TheStation() const { return dynamic_cast<Station&>(*station_); }
    void ScaleContur();
    void EndHintSoon();

    Handle<Component> station_;
    Handle<Camera> camera;  // only stored
    Handle<SpriteRenderer> m_SpriteContur;
    SpriteRef m_MinicarTexture, m_PickupTexture, m_SedanTexture;
    std::vector<SpriteRef> m_Car1, m_Car2, m_Car3, m_Car4;
    std::vector<SpriteRef> m_CarContur1, m_CarContur2, m_CarContur3, m_CarContur4;
    SpriteRef m_CurrentTexture, m_CurrentConturTexture;
    SpriteRef eraser_materialpainting;  // the brush for a whole car
    bool painting = false;
    float m_Scale = 1, m_Step = 0;
    bool isScale = false;  // the contour breathes
};

// The root of a paintable object: the new paint lies under the old one, which the mask erases.
class ObjectToPaint final : public Component {
public:
    MaskCamera& Mask() const { return *mask; }
    SpriteRenderer& PaintingColor() const { return *paintingColor; }
    SpriteRenderer& CarColor() const { return *carColor; }
    SpriteRenderer& Contour() const { return *contour; }
    void SetContour(Handle<SpriteRenderer> value) { contour = std::move(value); }

    void Describe(Schema& schema) override;

private:
    Handle<MaskCamera> mask;
    Handle<SpriteRenderer> paintingColor, carColor, contour;
};

// On a paint stream, whose animation calls it when the paint starts and stops hitting.
class Spray final : public Component {
public:
    void SetMask(Handle<MaskCamera> value) { mask = std::move(value); }
    void StartPainting() { Relay(true); }
    void StopPainting() { Relay(false); }

    void Describe(Schema& schema) override;

private:
    void Relay(bool painting);

    Handle<MaskCamera> mask;
};

// The body shop's twins behave alike.
namespace RapairCar {
using game::MaskCamera;
using game::ObjectToPaint;
using game::Spray;
}  // namespace RapairCar

}  // namespace game
