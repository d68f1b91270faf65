/*
 * Takes one spot of the truck through foam, water and dry as tagged tools touch its trigger. Each
 * stage has a flag that changes at once and a picture that grows in by tween, with a looping-style
 * clip started when the growth ends. The flags guard the four public methods, so repeated contact
 * with a tool raises no second event. The events are static: they serve all spots together and do
 * not say which spot changed.
 */
#include "game/stations/wash/bubble_wash.h"

#include "engine/animation/tween.h"
#include "framework/audio/audio_controller.h"
#include "game/stations/wash/wash_controller.h"

namespace game {
namespace {

constexpr const char* kFoamClip = "BubbleAnim";
constexpr const char* kWaterClip = "WaterAnim";
constexpr float kFullScale = 1.5f;
constexpr float kBlipVolume = 0.3f;

// Keeps neighbours from growing in step.
float RandomMoment() {
    return Random::Range(0.0f, 0.5f);
}

}  // namespace

// The first pair of parentheses at a call, as in OnBubbleActive()(), fetches the shared event; the
// second raises it.
Event<>& BubbleWash::OnBubbleActive() {
    static Event<> event;
    return event;
}

Event<>& BubbleWash::OnBubbleDeActive() {
    static Event<> event;
    return event;
}

Event<>& BubbleWash::OnWaterAcvive() {
    static Event<> event;
    return event;
}

Event<>& BubbleWash::OnWaterDeActive() {
    static Event<> event;
    return event;
}

void BubbleWash::Describe(Schema& schema) {
    schema.Required("_spriteBubble", _spriteBubble);
    schema.Required("_spriteWater", _spriteWater);
}

void BubbleWash::OnFirstFrame() {
    BuubleAnim = &Owner().Require<Animator>();
    // Adds this spot to the controller's shared list, so the controller's instance must be set by
    // the first frame.
    WashController::instance->bubbles.push_back(this);
}

void BubbleWash::OnTriggerEnter(Collider& other) {
    const std::string& tool = other.Owner().Tag();
    if (tool == "Pistol") {
        ActiveBubble();
    } else if (tool == "Washcloth") {
        // Foam goes before water comes, so on a foamed spot listeners hear OnBubbleDeActive ahead
        // of OnWaterAcvive.
        DeActiveBubble();
        ActiveWater();
    } else if (tool == "BrushFinal") {
        DeActiveWater();
    }
}

void BubbleWash::ActiveBubble() {
    if (isBubbleActive) return;
    const float delay = RandomMoment();
    const float seconds = RandomMoment();
    isBubbleActive = true;
    OnBubbleActive()();
    Tween::Scale(*_spriteBubble, kFullScale, seconds).Delay(delay).OnComplete({this, &BubbleWash::Wobble});
}

void BubbleWash::Wobble() {
    BuubleAnim->Play(kFoamClip);
    Jov::AudioController::PlaySound("click4", Jov::StreamGroup::FX, kBlipVolume);
}

// The guard keeps the events paired: this one is raised only after a matching OnBubbleActive, so a
// listener that counts foamed spots cannot drop below where it began.
void BubbleWash::DeActiveBubble() {
    if (!isBubbleActive) return;
    _spriteBubble->SetActive(false);
    isBubbleActive = false;
    BuubleAnim->StopClip(kFoamClip);
    OnBubbleDeActive()();
}

void BubbleWash::ActiveWater() {
    if (isWaterActive) return;
    isWaterActive = true;
    // Water grows without the extra delay that foam has, so it is full within half a second.
    Tween::Scale(*_spriteWater, kFullScale, RandomMoment()).OnComplete({this, &BubbleWash::Trickle});
    OnWaterAcvive()();
}

void BubbleWash::Trickle() {
    BuubleAnim->Play(kWaterClip);
}

// Mirrors DeActiveBubble for water. Foam is left as it is, since the brush has no effect on that
// flag.
void BubbleWash::DeActiveWater() {
    if (!isWaterActive) return;
    _spriteWater->SetActive(false);
    isWaterActive = false;
    BuubleAnim->StopClip(kWaterClip);
    OnWaterDeActive()();
}

}  // namespace game
