/*
 * Moves a remote between its start point and its working position and turns touches into button
 * events. In pull mode a routine follows the pointer, and letting go early slides the remote back;
 * in tap mode a release slides it down. Touches move it only in the state tryTurnOn. Both ways of
 * arriving raise StartControlEvent and then switch the state to on, from which the buttons answer
 * and a waiting help finger shows.
 */
#include "game/core/panels/control_panel.h"

#include "engine/core/world.h"
#include "framework/audio/audio_controller.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 1;
constexpr std::string_view kSceneWithArrivalHints = "Painting";

}  // namespace

void ControlPanel::Describe(Schema& schema) {
    SpriteTouchHandler::Describe(schema);
    schema.Required("startPoint", startPoint);
    schema.Required("positionForWork", positionForWork);
    schema.Required("col1", col1);
    schema.Required("col2", col2);
    schema.Required("helpFingerTop", helpFingerTop);
    schema.Required("helpFingerBottom", helpFingerBottom);
    schema.Optional("OnTouchShowPanel", OnTouchShowPanel);
    schema.Operation("MovePult", this, &ControlPanel::MovePult);
    schema.Operation("ShowHelpFinger", this, &ControlPanel::ShowHelpFinger);
}

// Its buttons no longer answer, and a hand left on them would ride the slide away.
void ControlPanel::TurnOffAndHideControlPanel() {
    state = ControlState::off;
    HideHelpFinger();
    Tween::Move(Owner(), startPoint->Position(), kSlideSeconds);
}

void ControlPanel::MovePult(bool isShowPult) {
    state = ControlState::tryTurnOn;
    // In pull mode this first stops a pull in progress, so the pointer no longer steers the remote
    // when the slide starts.
    MovePlatform();
    Release(isShowPult);
}

// A hand that rode in on the sliding remote would show a child a drag from the screen's edge. One that
// already shows keeps its tap: started again, it would jump off the button while pressed.
void ControlPanel::ShowHelpFinger(const std::string& finger) {
    if ((finger == "top" && helpFingerTop->IsActiveSelf()) ||
        (finger == "bottom" && helpFingerBottom->IsActiveSelf()))
        return;
    HideHelpFinger();
    waitingFinger = finger;
    if (state == ControlState::on) ShowWaitingFinger();
}

void ControlPanel::ShowWaitingFinger() {
    if (waitingFinger == "top") helpFingerTop->SetActive(true);
    if (waitingFinger == "bottom") helpFingerBottom->SetActive(true);
    waitingFinger.clear();
}

void ControlPanel::HideHelpFinger() {
    waitingFinger.clear();
    helpFingerTop->SetActive(false);
    helpFingerBottom->SetActive(false);
}

void ControlPanel::TouchStart(const Gesture& gesture) {
    if (!IsPicked(gesture)) return;
    if (state == ControlState::tryTurnOn && !OnTouchShowPanel) {
        // A new pull takes over from the slide back, and a slide cut short here reports nothing
        // through GameStageEvent.
        tweener.Kill();
        if (Owner().Position().y > positionForWork->Position().y) DragPanel = StartRoutine(dragPanel());
    }
    if (state != ControlState::on) return;
    TryButton(*col1, "up");
    TryButton(*col2, "down");
}

void ControlPanel::TouchUp(const Gesture& gesture) {
    if (!IsPicked(gesture)) return;
    // Both pictures are cleared, since the pointer may have left the button it pressed.
    ShowPressed(*col1, false);
    ShowPressed(*col2, false);
    if (state == ControlState::tryTurnOn) MovePlatform();
    if (state == ControlState::on) ButtonUp();
}

void ControlPanel::TryButton(const Collider& button, const std::string& name) {
    if (!button.Contains(PointerInWorld())) return;
    Jov::AudioController::PlaySound("knopka");
    ShowPressed(button, true);
    ButtonPress(name);
}

void ControlPanel::ShowPressed(const Collider& button, bool pressed) {
    if (Object* picture = button.Owner().Find("Pressed")) picture->SetActive(pressed);
}

Routine ControlPanel::dragPanel() {
    // Follows the pointer's height alone; x and z come from the start point. A pointer above the
    // start moves nothing, and one at or below the working height ends the loop, after which the
    // remote snaps into place even if the pointer jumped past.
    while (PointerInWorld().y > positionForWork->Position().y) {
        Vec3 target = startPoint->Position();
        target.y = PointerInWorld().y;
        if (IsBetweenEnds(target.y)) Owner().SetPosition(target);
        co_await Wait::NextFrame();
    }
    Owner().SetPosition(positionForWork->Position());
    StartControlEvent(pressUpButton ? "LiftUp" : "PutDown");
    state = ControlState::on;
    pressUpButton = !pressUpButton;
    ShowWaitingFinger();
}

void ControlPanel::Release(bool slide_down) {
    if (slide_down) {
        Tween::Move(Owner(), positionForWork->Position(), kSlideSeconds)
            .OnComplete({this, &ControlPanel::Arrive});
    } else {
        DragPanel.Stop();
        // A remote resting at its start has nothing to slide back from, so a release there reports
        // nothing.
        if (IsBetweenEnds(Owner().Position().y)) {
            tweener = Tween::Move(Owner(), startPoint->Position(), kSlideSeconds)
                          .OnComplete({this, &ControlPanel::ReportSlideBack});
        }
    }
    if (state == ControlState::on) ButtonUp();
}

void ControlPanel::Arrive() {
    // A touch during the slide must not carry the remote out of view once it is on.
    DragPanel.Stop();
    tweener.Kill();

    // From the initial flags, with no slide back in between, the first arrival reports "liftUp"
    // and the later ones "putDown": the second clears `isFirstShowTutorial`, which keeps `lifts`
    // false from then on.
    const bool lifts = liftPlatform && isFirstShowTutorial;
    if (World::ActiveScene().Name() == kSceneWithArrivalHints) {
        (lifts ? helpFingerTop : helpFingerBottom)->SetActive(true);
    }
    liftPlatform = !lifts;
    StartControlEvent(lifts ? "liftUp" : "putDown");
    if (!lifts) isFirstShowTutorial = false;
    state = ControlState::on;
    // A finger that a listener of StartControlEvent asks for is parked, because the state is not
    // on yet, and appears here.
    ShowWaitingFinger();
}

void ControlPanel::ReportSlideBack() {
    // Shares `liftPlatform` with Arrive: after a first slide back that said "liftUp", the next
    // slide down arrives with "putDown".
    GameStageEvent(liftPlatform ? "liftUp" : "putDown");
    liftPlatform = !liftPlatform;
}

bool ControlPanel::IsBetweenEnds(float y) const {
    return y > positionForWork->Position().y && y < startPoint->Position().y;
}

}  // namespace game
