/*
 * Turns a free scroll into one that rests on pages. InitPoints spreads the pages evenly over
 * scroll positions from 0 to 1. The end of a drag, NextPage and PreviousPage choose a page and
 * pass it to GlideTo, which sets the target that OnUpdate then approaches frame by frame. SetPage
 * jumps there at once. Both ways keep the index within the pages and end in UpdateIndicators,
 * which tells the listeners.
 */
#include "game/core/panels/snap_scroll_rect.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

constexpr float kFlingSpeed = 200;
constexpr float kCloseEnough = 1e-4f;

}  // namespace

void SnapScrollRect::Describe(Schema& schema) {
    schema.Optional("speed", speed, Range{1, kCount.most});  // 0 would never snap
    schema.Optional("indicators", indicators);
    schema.Optional("tabName", tabName);
    schema.Optional("tabNamePrefix", tabNamePrefix);
    schema.Operation("NextPage", this, &SnapScrollRect::NextPage);
    schema.Operation("PreviousPage", this, &SnapScrollRect::PreviousPage);
    schema.Operation("ChangePage", this, &SnapScrollRect::ChangePage);
    schema.Operation("SetPage", this, &SnapScrollRect::SetPage);
}

void SnapScrollRect::OnCreate() {
    scroll = &Owner().Require<ScrollView>();
    isCanScroll = true;
    InitPoints(scroll->content->Owner().ChildCount());
}

void SnapScrollRect::InitPoints(int _screens) {
    if (_screens < 1) throw std::out_of_range("The pager " + Owner().Path() + " has no page");
    screens = _screens;
    // Five pages give a step of 0.25 and the points 0, 0.25, 0.5, 0.75 and 1. A single page has no
    // gap to divide by, so its step is 0.
    const float stepSize = screens > 1 ? 1.0f / (screens - 1) : 0;
    points.clear();
    for (int page = 0; page < screens; ++page) points.push_back(page * stepSize);
}

void SnapScrollRect::NextPage() {
    if (isCanScroll) ChangePage(1);
}

void SnapScrollRect::PreviousPage() {
    if (isCanScroll) ChangePage(-1);
}

void SnapScrollRect::SetPage(int pageIndex) {
    index = Clamped(pageIndex);
    target = points.at(index);  // a glide under way must not lead off the page again
    SetScrollPosition(target);
    UpdateIndicators();
}

void SnapScrollRect::OnEndDrag(const PointerEvent&) {
    const float velocity = scroll->velocity.x;
    if (std::abs(velocity) > kFlingSpeed) {
        // Content that moves to the right uncovers the page before, hence the reversed sign. A
        // fling counts from the current index, not from the nearest page.
        ChangePage(velocity > 0 ? -1 : 1);
    } else {
        GlideTo(NearestPage());
    }
}

void SnapScrollRect::GlideTo(int page) {
    index = Clamped(page);
    target = points.at(index);
    lerp = true;
    UpdateIndicators();
}

void SnapScrollRect::OnUpdate() {
    if (!lerp) return;
    // Each frame covers a share of the way that is left, so the glide slows down towards its end.
    // The cap of 1 keeps a long frame from overshooting the page.
    const float share = std::min(1.0f, scroll->elasticity * speed * Time::Delta());
    SetScrollPosition(Lerp(ScrollPosition(), target, share));
    // Shrinking steps may never hit the target exactly, so a small rest ends the glide.
    if (std::abs(ScrollPosition() - target) < kCloseEnough) lerp = false;
}

void SnapScrollRect::UpdateIndicators() {
    // Indicators beyond the page count stay off. The label counts from 1, and the event carries
    // the index from 0. It is raised even if the page is the same as before.
    for (int page = 0; page < std::ssize(indicators); ++page) indicators[page]->SetActive(page == index);
    if (tabName) tabName->text = tabNamePrefix + std::to_string(index + 1);
    onPageChanged(index);
}

int SnapScrollRect::NearestPage() const {
    if (!scroll->horizontal && !scroll->vertical) return index;
    const float position = ScrollPosition();
    const auto distance = [position](float point) { return std::abs(point - position); };
    // Halfway between two pages the lower one wins, because min_element returns the first of
    // equals.
    return static_cast<int>(std::ranges::min_element(points, {}, distance) - points.begin());
}

int SnapScrollRect::Clamped(int page) const {
    return std::max(0, std::min(page, screens - 1));
}

float SnapScrollRect::ScrollPosition() const {
    return scroll->horizontal ? scroll->Position().x : scroll->Position().y;
}

void SnapScrollRect::SetScrollPosition(float position) {
    if (scroll->horizontal) {
        scroll->SetHorizontalPosition(position);
    } else {
        scroll->SetVerticalPosition(position);
    }
}

}  // namespace game
