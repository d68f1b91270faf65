/*
 * Gives each tutorial component the name it is registered under and puts the start of two services
 * into startup phases of their own.
 */
#include "game/tutorial/register.h"

#include "game/tutorial/checkout_guide.h"
#include "game/tutorial/finger_swipe.h"
#include "game/tutorial/gestures/example.h"
#include "game/tutorial/gestures/finger_manager.h"
#include "game/tutorial/hand_size.h"
#include "game/tutorial/hint_hands.h"
#include "game/tutorial/holding_hand.h"
#include "game/tutorial/idle_hint.h"

namespace game {

void RegisterTutorial() {
    Registry::AddComponent<CheckoutGuide>("CheckoutGuide");
    Registry::AddComponent<FingerSwipe>("FingerSwipe");
    Registry::AddComponent<HandSize>("HandSize");
    Registry::AddComponent<HoldingHand>("HoldingHand");
    Registry::AddComponent<IdleHint>("IdleHint");
    Registry::AddComponent<Jov_Tutorials::Finger>("Jov_Tutorials::Finger");
    Registry::AddComponent<EXAMPLE>("EXAMPLE");
    // FingerManager::Init is hooked in before the first scene and HintHands::StartWatching after
    // it, so the two aren't interchangeable.
    Registry::AddStartupHook(Registry::Startup::BeforeFirstScene, &FingerManager::Init);
    Registry::AddStartupHook(Registry::Startup::AfterFirstScene, &HintHands::StartWatching);
}

}  // namespace game
