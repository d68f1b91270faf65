/*
 * Hands out tutorial fingers, reusing a released one before it makes another from the template.
 * Init must succeed once before a finger can be made, and CreateNewFinger sees to that itself.
 */
#include "game/tutorial/gestures/finger_manager.h"

#include "engine/scene/template.h"
#include "game/tutorial/gestures/finger_tutorial.h"
#include "game/tutorial/gestures/finger_utils.h"

namespace game::FingerManager {

using Jov_Tutorials::Finger;
using Jov_Tutorials::FingerTutorial;

namespace {

Template fingerPrefab;
bool _isInited = false;
std::vector<Handle<Finger>> fingerList;
std::vector<Handle<FingerTutorial>> allTutorials;

}  // namespace

void Init() {
    if (_isInited) return;
    fingerPrefab = Template::Find(PREFAB_PATH);
    if (!fingerPrefab) throw ContentError(fmt::format("templates/{}.yaml is missing", PREFAB_PATH));
    allTutorials.clear();
    const Value& skeleton = fingerPrefab.Description().At("Skeleton");
    Jov_Tutorials::FingerUtils::Init(&SkeletonData::Load(skeleton.At("file").Text()));
    // Set last, so a throw above leaves the next call to try again.
    _isInited = true;
}

Finger& GetAvaliableFinger() {
    // Fingers that were destroyed with their scene leave empty handles, which must go before the
    // loop dereferences them.
    std::erase_if(fingerList, [](const Handle<Finger>& finger) { return !finger; });
    for (const Handle<Finger>& finger : fingerList) {
        if (!finger->isAvaliable()) continue;
        finger->Occupy();
        return *finger;
    }
    return CreateNewFinger();
}

Finger& CreateNewFinger() {
    Init();
    Finger& finger = fingerPrefab.Instantiate().Require<Finger>();
    fingerList.emplace_back(&finger);
    // Release hides the new hand but also marks it free, so Occupy has to come after it.
    finger.Release();
    finger.Occupy();
    return finger;
}

void Add(FingerTutorial& finger) {
    allTutorials.emplace_back(&finger);
}

void KillAll() {
    // The list is emptied first, so a tutorial added during a Stop cannot disturb the loop.
    for (const Handle<FingerTutorial>& tutorial : std::exchange(allTutorials, {})) {
        if (tutorial) tutorial->Stop();
    }
}

}  // namespace game::FingerManager
