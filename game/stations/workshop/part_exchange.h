#pragma once

#include "engine/animation/tween.h"
#include "engine/input/gestures.h"
#include "game/game.h"

// What the exchange of engine parts and that of body parts have in common.
namespace game {

// A button of a slide-in panel, which offers one part.
class ChooseDetail final : public Component {
public:
    int ButtonID() const { return buttonID; }
    Vec3 StartPosition() const { return startPosition; }  // local, at its first frame

    void Describe(Schema& schema) override;

    std::string DetailID;
    Event<ChooseDetail&> ButtonPress;
    Event<> TouchUpEvent;

private:
    void OnEnable() override;
    void OnFirstFrame() override { startPosition = Owner().LocalPosition(); }

    void TouchStart(const Gesture& gesture);
    void TouchUp(const Gesture& gesture);

    int buttonID = 0;
    Vec3 startPosition{0};
};

class Trashcan final : public Component {
public:
    void ShowTrashcan() { SlideTo(*VisiblePosition); }
    void HideTrashcan() { SlideTo(*InvisiblePosition); }

    void Describe(Schema& schema) override;

private:
    void SlideTo(const Object& point);

    Handle<Object> VisiblePosition, InvisiblePosition;
    float speed = 0.5f;  // the length of a slide, in seconds
};

// A part flies there and shrinks on its way.
Tween ThrowAway(Object& part, Vec3 position, float final_scale);

}  // namespace game
