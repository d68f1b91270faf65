#include "tools/playtest/scribbler.h"

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/touch_probe.h"

namespace playtest {
namespace {

// Chances for each finger and frame.
constexpr float kLandChance = 0.04f;
constexpr float kLiftChance = 0.05f;
constexpr float kAimChance = 0.7f;
constexpr float kStillChance = 0.4f;
constexpr float kPixelsAFrame = 28;
constexpr float kSparedMargin = 24;  // a button may still be sliding in

}  // namespace

void Scribbler::Scribble() {
    for (int finger = 0; finger < kFingers; ++finger) {
        Vec2& position = positions_.at(finger);
        Vec2& target = targets_.at(finger);
        if (!hand_.IsDown(finger)) {
            if (dice_.Fraction() >= kLandChance) continue;
            position = ChoosePoint();
            target = dice_.Fraction() < kStillChance ? position : ChoosePoint();
            if (!IsSpared(position)) hand_.Down(position, finger);
        } else if (dice_.Fraction() < kLiftChance) {
            hand_.Up(finger);
        } else if (position != target) {
            position = MoveTowards(Vec3(position, 0), Vec3(target, 0), kPixelsAFrame);
            hand_.Move(position, finger);
        }
    }
}

Vec2 Scribbler::ChoosePoint() {
    Rect area = Screen::Bounds();
    if (dice_.Fraction() < kAimChance) {
        const auto touchables = TouchProbe::Touchables();
        if (!touchables.empty()) {
            area =
                TouchProbe::ScreenRect(*touchables.at(dice_.Range(0, int(touchables.size())))).value_or(area);
        }
    }
    const float x = dice_.Range(area.min.x, area.max.x);
    const float y = dice_.Range(area.min.y, area.max.y);
    return glm::clamp({x, y}, Vec2(0), Screen::Size());
}

bool Scribbler::IsSpared(Vec2 point) const {
    const Rect fingertip = Rect::Around(point, Vec2(2 * kSparedMargin));
    for (const std::string& tag : spared_tags_) {
        for (const Object* object : World::FindAllByTag(tag)) {
            const auto area = TouchProbe::ScreenRect(*object);
            if (area && area->Overlaps(fingertip)) return true;
        }
    }
    return false;
}

}  // namespace playtest
