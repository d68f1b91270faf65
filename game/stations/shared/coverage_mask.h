#pragma once

#include <optional>

#include "engine/input/gestures.h"
#include "engine/render/sprite_renderer.h"
#include "game/game.h"

namespace game {

// Erases a covering layer (dirt, foam, old paint) where the child scrubs or sprays. What is gone is
// kept in a small grid stretched over the layer; once enough of it is marked, the rest fades out.
// Subclasses say where the brush is and whom to tell. One that overrides a hook calls this class's too.
class CoverageMask : public Component {
public:
    static constexpr int kGrid = 110;  // texels each way, whatever the layer's size

    // Makes the layer whole again and measures it: call it once the layer is where it will stay.
    virtual void Init();
    void SetPercentToShow(float value) { percent_to_show = value; }  // a fraction
    void ShowImage();                                                // starts the fade
    void Release();                                                  // nothing is stamped until Init
    // In each frame while a finger is down: at most one stamp, and none between two frames' points.
    void OnClick(const Gesture& touch);

    bool IsImageShown() const { return phase_ == Phase::Shown; }
    bool IsWorking() const { return stamping_ && phase_ == Phase::Working; }
    float CleaningPercent() const;                    // the marked share, from 0 to 1
    const Rect& Area() const { return screen_rect; }  // in the world, as of Init
    Vec2 FarthestWorkFrom(Vec2 world) const;          // a place that counts and is not yet marked

    Handle<Object> PointToPaint() const { return pointToPaint; }
    void SetPointToPaint(Handle<Object> point) { pointToPaint = std::move(point); }

    void Describe(Schema& schema) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // In the world; none while stamping is not allowed.
    virtual std::optional<Vec2> BrushPoint(const Gesture& touch) const = 0;
    virtual void OnFadedOut() = 0;

    Handle<SpriteRenderer> dust;  // the covering layer
    // The brush: one of its texels is one of the grid's, and any alpha marks.
    SpriteRef eraser_material;
    Handle<Object> pointToPaint;
    float percent_to_show = 0;
    SpriteRef counted_shape;  // of the grid's size; with none every texel counts
    int m_CurrentCountPixels = kGrid * kGrid;

private:
    enum class Phase { Working, Fading, Shown };

    bool IsMirrored() const { return (dust->Owner().Scale().x < 0) != dust->flip_x; }  // the grid is too
    void CutHole(Vec2 point);

    Phase phase_ = Phase::Working;
    bool stamping_ = false;
    Rect screen_rect{};
    std::optional<Vec2> newHolePosition;  // the pending stamp, in grid units
    double cur_time = 0;
    TextureRef render_texture;
};

}  // namespace game
