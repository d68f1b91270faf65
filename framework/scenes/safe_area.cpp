/*
 * Turns the device's safe area into screen pixels, world points, interface anchors and object
 * positions. The device gives the area as fractions of the screen, and both components start from
 * that one value. SafeAreaContainer compares the pixel area on each update and writes anchors
 * again when it has changed, while SafeAreaAlignment places its object at creation or on the first
 * frame.
 */
#include "framework/scenes/safe_area.h"

#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "framework/core/next_frame_call.h"
#include "framework/ui/screen_fitting.h"

namespace Jov::Utility {

// Scales the fractions by the current screen size: a lower edge at 0.05 on a screen 2000 pixels
// high comes out at 100.
Rect SafeAreaContainer::SafeArea() {
    const Rect fractions = Device::Facts().safe_area;
    return {fractions.min * Screen::Size(), fractions.max * Screen::Size()};
}

Vec3 SafeAreaContainer::MinSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(Vec3(SafeArea().min, 0));
}

Vec3 SafeAreaContainer::MaxSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(Vec3(SafeArea().max, 0));
}

Vec3 SafeAreaContainer::CenterSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(Vec3(SafeArea().Center(), 0));
}

void SafeAreaContainer::Describe(Schema& schema) {
    schema.Optional("ignoreX", ignoreX);
    schema.Optional("ignoreY", ignoreY);
}

void SafeAreaContainer::OnCreate() {
    container = Owner().Get<UiRect>();
    // Creation goes on after this error, because Refresh returns at once without a container.
    if (!container) Log::Error("Cannot apply safe area - no RectTransform found on " + Owner().Name());
    Refresh();
}

void SafeAreaContainer::Refresh() {
    // lastSafeArea starts empty, so the first call gets through. Comparing pixels and not
    // fractions makes a resize count as a change too.
    if (!container || lastSafeArea == SafeArea()) return;
    lastSafeArea = SafeArea();
    Refresh(*container, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(UiRect& rect, bool IgnoreX, bool IgnoreY) {
    if (Screen::Width() <= 0 || Screen::Height() <= 0) {
        // Without a screen size the work is put off a frame, again and again if need be. The retry
        // holds rect by reference, hence rect is also named as the call's owner.
        return NextFrameCall::Add({&rect, [=, &rect] { Refresh(rect, IgnoreX, IgnoreY); }});
    }
    const Rect safeArea = Device::Facts().safe_area;
    // Anchors are fractions themselves, so no pixels are needed: a safe range of 0.05 to 0.95 is
    // used as it is, and an ignored axis gets 0 to 1.
    rect.SetAnchors({IgnoreX ? 0 : safeArea.min.x, IgnoreY ? 0 : safeArea.min.y},
                    {IgnoreX ? 1 : safeArea.max.x, IgnoreY ? 1 : safeArea.max.y});
}

// An axis set to none keeps its coordinate, and z is never touched. Offsets are added in the axis
// direction on both sides: in an area from -5 to 5, an xOffset of 0.5 gives -4.5 at the left but
// 5.5 at the right, so moving inwards from the right or top takes a negative offset.
Vec3 SafeAreaAlignment::CalculatePosition(Vec3 current, const Camera& camera, hAlignment horizontal,
                                          vAlignment vertical, float xOffset, float yOffset,
                                          bool relativeSafeArea) {
    const Rect safe = SafeAreaContainer::SafeArea();
    const Rect area = relativeSafeArea ? Rect{camera.ScreenToWorld(safe.min), camera.ScreenToWorld(safe.max)}
                                       : camera.View();
    if (horizontal == hAlignment::left) current.x = area.min.x + xOffset;
    if (horizontal == hAlignment::center) current.x = area.Center().x + xOffset;
    if (horizontal == hAlignment::right) current.x = area.max.x + xOffset;
    if (vertical == vAlignment::bottom) current.y = area.min.y + yOffset;
    if (vertical == vAlignment::center) current.y = area.Center().y + yOffset;
    if (vertical == vAlignment::top) current.y = area.max.y + yOffset;
    return current;
}

// The inverse of CalculatePosition for the whole view: with the left edge at -5, a position of
// -4.5 gives 0.5. An axis set to none gives 0.
Vec2 SafeAreaAlignment::CalculateOffsetForPosition(Vec3 position, const Camera& camera, hAlignment horizontal,
                                                   vAlignment vertical) {
    return position - CalculatePosition(position, camera, horizontal, vertical, 0, 0, false);
}

void SafeAreaAlignment::Describe(Schema& schema) {
    schema.Optional("awakeApply", awakeApply);
    schema.Optional("relativeSafeArea", relativeSafeArea);
    schema.Optional("vAlign", vAlign);
    schema.Optional("hAlign", hAlign);
    schema.Optional("xOffset", xOffset);
    schema.Optional("yOffset", yOffset);
    schema.Operation("SetAlignment", this, &SafeAreaAlignment::SetAlignment);
}

// Aligned coordinates come from the area and not from the old position, so repeated calls don't
// add up the offsets.
void SafeAreaAlignment::SetAlignment() {
    const Handle<Camera> camera = GetScreen::FindCamera();
    Owner().SetPosition(
        CalculatePosition(Owner().Position(), *camera, hAlign, vAlign, xOffset, yOffset, relativeSafeArea));
}

void SafeAreaAlignment::OnCreate() {
    if (awakeApply) SetAlignment();
}

// Complements OnCreate: awakeApply decides which of the two does the aligning.
void SafeAreaAlignment::OnFirstFrame() {
    if (!awakeApply) SetAlignment();
}

}  // namespace Jov::Utility
