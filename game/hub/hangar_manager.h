#pragma once

#include <map>

#include "game/hub/hangar_info.h"

namespace game {

// Runs the hangar: opens the doors already reached, a little later opens and announces the next one,
// and leads through a tapped door to its station.
class HangarManager_2 final : public Component {
public:
    const std::vector<Handle<HangarInfo>>& Hangars() const { return hangars; }

    // For testers: opens the next door without playing a station.
    void NextHangar();

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void OpenHangar();
    void HighlightNextDoor(const std::vector<Jov::Scenes>& open_tasks, std::size_t done, bool play);
    void PlayAudio(Jov::Scenes scene);
    void SayOpening(const std::string& door_line);
    void SayDoorLine();
    void Hush();
    void HangarButtonPress(HangarInfo& hangar);

    void OnInterstitialShown();
    void OnInterstitialClosed();

    std::vector<Handle<HangarInfo>> hangars;
    Handle<HangarInfo> tuning;
    std::map<Jov::Scenes, Handle<HangarInfo>> dict;
    std::string tempAudio;  // the current door's line
    Tween announcement_;
    Tween dialog_1, dialog_2;  // the waits before its two lines
    bool interstitialShown = false;
};

}  // namespace game
