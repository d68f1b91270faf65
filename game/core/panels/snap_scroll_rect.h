#pragma once

#include "engine/ui/scroll_view.h"
#include "game/game.h"

namespace game {

// Beside a ScrollView: makes it come to rest on whole pages. At first there is one page for each
// child of the content.
class SnapScrollRect final : public Component, public DragListener {
public:
    void InitPoints(int _screens);  // throws without a page

    // Gates only NextPage and PreviousPage, never a drag.
    void SetScrollRect(bool value) { isCanScroll = value; }
    void NextPage();
    void PreviousPage();
    void ChangePage(int delta) { GlideTo(index + delta); }
    void SetPage(int pageIndex);  // jumps
    int Page() const { return index; }

    void OnDrag(const PointerEvent&) override { lerp = false; }
    void OnEndDrag(const PointerEvent& event) override;
    void Describe(Schema& schema) override;

    Event<int> onPageChanged;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float ScrollPosition() const;
    void SetScrollPosition(float position);
    int NearestPage() const;
    int Clamped(int page) const;
    void GlideTo(int page);
    void UpdateIndicators();

    std::vector<float> points;  // the scroll position of each page
    int screens = 0;
    int speed = 10;
    Handle<ScrollView> scroll;
    bool lerp = false;  // gliding to `target`
    float target = 0;
    int index = 0;
    std::vector<Handle<Object>> indicators;
    Handle<UiText> tabName;
    std::string tabNamePrefix;
    bool isCanScroll = true;
};

}  // namespace game
