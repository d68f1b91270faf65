/*
 * Keeps a door's icons, colour and highlight in step with two flags: whether it takes part in the
 * hub, and whether it can be entered. Taps are only passed on through OnClick; the listener
 * decides what a shut door does.
 */
#include "game/hub/hangar_info.h"

namespace game {
namespace {

constexpr const char* kHighlight = "isLast";

}  // namespace

void HangarInfo::Describe(Schema& schema) {
    SpriteTouchHandler::Describe(schema);
    schema.Required("hangarName", hangarName);
    schema.Required("questIcon", questIcon);
    schema.Required("lockIcon", lockIcon);
    schema.Optional("activeHangar", activeHangar);
    schema.Required("m_Animator", m_Animator);
    schema.Optional("lockHangarColor", lockHangarColor);
    schema.Optional("openHangarColor", openHangarColor);
}

void HangarInfo::OnCreate() {
    // Fetched at creation, because SetActiveHangar writes through it without a check.
    ren = Owner().Get<SpriteRenderer>();
}

void HangarInfo::SetActiveHangar(bool value) {
    lockIcon->SetActive(!value);
    ren->color = value ? openHangarColor : lockHangarColor;
    activeHangar = value;
}

void HangarInfo::SwitchStateTask(bool state, bool isLast) {
    // A door that takes no part keeps its icon, flag and highlight as they were.
    if (!activeHangar) return;
    questIcon->SetActive(state);
    activeQuest = state;
    m_Animator->SetBool(kHighlight, isLast);
}

void HangarInfo::AnimActiveScene() {
    m_Animator->SetBool(kHighlight, true);
}

void HangarInfo::TouchUp(const Gesture& gesture) {
    if (IsPicked(gesture)) OnClick(*this);
}

}  // namespace game
