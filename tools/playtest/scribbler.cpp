/*
 * Moves random fingers over the screen, with one decision for each finger and frame: land, lift,
 * move on or stay. Points are often aimed at a cached list of touchable areas, while the areas to
 * spare are looked up anew for each landing. All chances come from one seeded source, so changing
 * the number or order of draws changes what a given seed does.
 */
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
constexpr double kSecondsBetweenLooks = 1;  // probing the whole screen is slow
constexpr float kPixelsAFrame = 28;
constexpr float kSparedMargin = 24;  // a button may still be sliding in

}  // namespace

void Scribbler::Scribble() {
    for (int finger = 0; finger < kFingers; ++finger) {
        Vec2& position = positions_.at(finger);
        Vec2& target = targets_.at(finger);
        if (!hand_.IsDown(finger)) {
            // A raised finger lands after 25 frames on average; one that is down stays for about
            // 20.
            if (dice_.Fraction() >= kLandChance) continue;
            position = ChoosePoint();
            target = dice_.Fraction() < kStillChance ? position : ChoosePoint();
            // A spared point leaves the finger up, to draw again in a later frame.
            if (!IsSpared(position)) hand_.Down(position, finger);
        } else if (dice_.Fraction() < kLiftChance) {
            hand_.Up(finger);
        } else if (position != target) {
            position = MoveTowards(Vec3(position, 0), Vec3(target, 0), kPixelsAFrame);
            hand_.Move(position, finger);
        }
    }
}

void Scribbler::Look() {
    next_look_ = Time::UnscaledNow() + kSecondsBetweenLooks;
    sights_.clear();
    for (const Object* object : TouchProbe::Touchables()) {
        // Keeps rectangles and not objects, so nothing dangles if an object is destroyed before
        // the next look.
        if (const auto area = TouchProbe::ScreenRect(*object)) sights_.push_back(*area);
    }
}

Vec2 Scribbler::ChoosePoint() {
    if (Time::UnscaledNow() >= next_look_) Look();
    const bool aims = !sights_.empty() && dice_.Fraction() < kAimChance;
    const Rect area = aims ? sights_.at(dice_.Range(0, int(sights_.size()))) : Screen::Bounds();
    const float x = dice_.Range(area.min.x, area.max.x);
    const float y = dice_.Range(area.min.y, area.max.y);
    // A touchable area may reach beyond the screen, but a touch must not.
    return glm::clamp({x, y}, Vec2(0), Screen::Size());
}

bool Scribbler::IsSpared(Vec2 point) const {
    // A square of 48 pixels a side, centred on the point.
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
