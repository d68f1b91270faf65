/*
 * Erases old paint under a spray's nozzle and outlines the panel to be painted next. Spray passes
 * the start and stop of the paint to MaskCamera, whose BrushPoint then gives CoverageMask the
 * nozzle's place or nothing. SetTexture decides what counts as done. The outline breathes from
 * ViewContur on, until the station's spraying event has it hidden after a short delay.
 */
#include "game/stations/shared/mask_camera.h"

#include "engine/animation/tween.h"
#include "engine/core/world.h"

namespace game {
namespace {

constexpr float kSedanShare = 0.86f, kMiniCarShare = 0.9f, kPickupShare = 0.8f;  // of the silhouette
constexpr float kPanelShare = 0.6f;                                              // of the whole box
constexpr float kBreathDepth = 0.008f;
constexpr float kBreathSeconds = 1;
constexpr float kHintAfterSpraying = 1;

}  // namespace

void MaskCamera::Describe(Schema& schema) {
    CoverageMask::Describe(schema);
    schema.Required("m_SpriteContur", m_SpriteContur);
    schema.Required("eraser_materialpainting", eraser_materialpainting);
    schema.Optional("m_MinicarTexture", m_MinicarTexture);
    schema.Optional("m_PickupTexture", m_PickupTexture);
    schema.Optional("m_SedanTexture", m_SedanTexture);
    schema.Optional("m_Car1", m_Car1);
    schema.Optional("m_Car2", m_Car2);
    schema.Optional("m_Car3", m_Car3);
    schema.Optional("m_Car4", m_Car4);
    schema.Optional("m_CarContur1", m_CarContur1);
    schema.Optional("m_CarContur2", m_CarContur2);
    schema.Optional("m_CarContur3", m_CarContur3);
    schema.Optional("m_CarContur4", m_CarContur4);
    schema.Optional("color", color);
    schema.Optional("index", index);
    schema.Optional("CleaningEnd", CleaningEnd);
}

void MaskCamera::OnCreate() {
    // Station is a bare interface, so its object is held as a Component and TheStation casts it
    // back. OnEnable already needs it.
    station_ = dynamic_cast<Component*>(World::Find<Station>());
}

void MaskCamera::OnEnable() {
    CoverageMask::OnEnable();
    Listen(TheStation().Spraying(), {this, &MaskCamera::EndHintSoon});
}

void MaskCamera::Init() {
    CoverageMask::Init();
    // A whole car swaps the brush for its own; single panels keep the one from the schema.
    if (TheStation().GameType()) eraser_material = eraser_materialpainting;
    // The colour is applied only here, so a later change shows after the next Init.
    dust->mask.color = color;
}

std::optional<Vec2> MaskCamera::BrushPoint(const Gesture&) const {
    // The finger's own position is never used: a touch only lets the nozzle stamp, and only while
    // paint is hitting.
    if (!painting) return std::nullopt;
    return Vec2(pointToPaint->Position());
}

void MaskCamera::SetTexture(CarType _carType, int panel) {
    // Leaves the contour alone, so ViewContur needs a panel to have been chosen.
    const auto whole_car = [this](const SpriteRef& silhouette, float share) {
        m_CurrentTexture = silhouette;
        percent_to_show = share;
    };
    // Both lists need an entry for the panel, as at() throws beyond their end.
    const auto one_panel = [&](const auto& silhouettes, const auto& contours) {
        m_CurrentTexture = silhouettes.at(panel);
        m_CurrentConturTexture = contours.at(panel);
        percent_to_show = kPanelShare;
    };
    switch (_carType) {
        case CarType::sedan: whole_car(m_SedanTexture, kSedanShare); break;
        case CarType::miniCar: whole_car(m_MinicarTexture, kMiniCarShare); break;
        case CarType::pickup: whole_car(m_PickupTexture, kPickupShare); break;
        case CarType::car1: one_panel(m_Car1, m_CarContur1); break;
        case CarType::car2: one_panel(m_Car2, m_CarContur2); break;
        case CarType::car3: one_panel(m_Car3, m_CarContur3); break;
        case CarType::car4: one_panel(m_Car4, m_CarContur4); break;
    }

    // The shape follows the station's mode but the threshold follows the car type, so the two must
    // agree. For a panel the whole grid counts: 0.6 of 12100 texels is 7260. For a sedan whose
    // silhouette has 5000 visible texels, 0.86 of them is 4300.
    counted_shape = TheStation().GameType() ? m_CurrentTexture : nullptr;
    m_CurrentCountPixels = kGrid * kGrid;
    if (counted_shape) {
        const auto& texels = counted_shape->texture->Read().texels;
        m_CurrentCountPixels = int(std::ranges::count_if(texels, [](Texel texel) { return texel.a != 0; }));
    }
}

void MaskCamera::ViewContur() {
    // Works on a copy, so the contour's own texture keeps its colours.
    Image line = m_CurrentConturTexture->CopyTexels();
    for (Texel& texel : line.texels) {
        if (texel.a > 0) texel = Texel::From(Color::White());
    }
    m_SpriteContur->sprite = m_CurrentConturTexture->WithTexture(Texture::Create(std::move(line)));

    // The scale found here becomes the middle of the breathing, so the contour should be at rest
    // when this is called.
    m_Scale = m_SpriteContur->Owner().LocalScale().x;
    m_Step = m_Scale * kBreathDepth;
    // Must be set before ScaleContur, which returns at once without it.
    isScale = true;
    ScaleContur();
    m_SpriteContur->Owner().SetActive(true);
}

void MaskCamera::ScaleContur() {
    if (!isScale) return;
    Object& contour = m_SpriteContur->Owner();
    // Swings to the other side of the middle each time: from 1 it goes to 1.008, then 0.992, then
    // 1.008 again. Each finished tween calls this method for the next.
    const float goal = contour.LocalScale().x > m_Scale ? m_Scale - m_Step : m_Scale + m_Step;
    Tween::Scale(contour, goal, kBreathSeconds).OnComplete({this, &MaskCamera::ScaleContur});
}

// A panel whose turn has not come keeps listening, for when it has.
void MaskCamera::EndHintSoon() {
    if (!isScale) return;
    Tween::After(kHintAfterSpraying, {this, &MaskCamera::HideContur});
    // Stops listening, so that further spraying does not start more delays.
    TheStation().Spraying() -= {this, &MaskCamera::EndHintSoon};
}

void MaskCamera::HideContur() {
    // Ends the chain of tweens: the one under way finishes, and ScaleContur then starts no other.
    isScale = false;
    m_SpriteContur->Owner().SetActive(false);
}

void ObjectToPaint::Describe(Schema& schema) {
    schema.Required("mask", mask);
    schema.Required("paintingColor", paintingColor);
    schema.Required("carColor", carColor);
    schema.Required("contour", contour);
}

void Spray::Describe(Schema& schema) {
    schema.Operation("StartPainting", this, &Spray::StartPainting);
    schema.Operation("StopPainting", this, &Spray::StopPainting);
}

void Spray::Relay(bool painting) {
    // A spray may run without a mask; its calls are then only logged.
    if (mask) {
        mask->PaintingState(painting);
    } else {
        Log::Info("mask null");
    }
}

}  // namespace game
