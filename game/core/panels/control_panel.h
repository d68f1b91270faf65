#pragma once

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "game/core/sprite_touch_handler.h"

namespace game {

// The remote of a lift, jack or compressor. It hangs above the screen until it is pulled or slid
// down; at its working position its two buttons answer.
class ControlPanel final : public SpriteTouchHandler {
public:
    NESTED_ENUM(ControlState, off, tryTurnOn, on);

    void ActivateControlPanel() { state = ControlState::tryTurnOn; }  // it may now be pulled down
    void TurnOffAndHideControlPanel();
    // The station's own slide. With true in tap mode the remote arrives, and says so, twice.
    void MovePult(bool isShowPult);
    void MovePlatform() { Release(OnTouchShowPanel); }

    // "top" or "bottom"; while the remote still slides, once it has arrived and its buttons answer.
    void ShowHelpFinger(const std::string& finger);
    void HideHelpFinger();

    ControlState State() const { return state; }
    const Collider& UpButton() const { return *col1; }
    const Collider& DownButton() const { return *col2; }

    void Describe(Schema& schema) override;

    Event<const std::string&> ButtonPress;  // "up" or "down"
    Event<> ButtonUp;
    // At the working position: "LiftUp" or "PutDown" when pulled, "liftUp" or "putDown" when slid.
    Event<const std::string&> StartControlEvent;
    Event<const std::string&> GameStageEvent;  // let go halfway, it is back at its start

private:
    void TouchStart(const Gesture& gesture) override;
    void TouchUp(const Gesture& gesture) override;

    Routine dragPanel();
    void Release(bool slide_down);
    void Arrive();
    void ReportSlideBack();
    void TryButton(const Collider& button, const std::string& name);
    void ShowPressed(const Collider& button, bool pressed);
    bool IsBetweenEnds(float y) const;
    void ShowWaitingFinger();

    Handle<Object> startPoint;
    Handle<Object> positionForWork;
    Handle<Collider> col1;  // the up button; a child called "Pressed" shows while it is held
    Handle<Collider> col2;  // the down button
    Handle<Object> helpFingerTop;
    Handle<Object> helpFingerBottom;
    bool OnTouchShowPanel = false;  // tap mode: a tap slides it down, in place of a pull
    Tween tweener;                  // the slide back after a release
    RoutineHandle DragPanel;
    ControlState state = ControlState::off;
    bool liftPlatform = true;   // picks the text of the slides' notifications
    bool pressUpButton = true;  // picks the text of a pull's arrival
    bool isFirstShowTutorial = true;
    std::string waitingFinger;  // asked for while the remote was on its way
};

}  // namespace game
