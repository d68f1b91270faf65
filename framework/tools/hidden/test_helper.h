#pragma once

#include <string>

#include "engine/ui/immediate_overlay.h"
#include "framework/tools/hidden/hidden_information.h"

namespace Jov {

// The testers' overlay: facts about the run, a time-scale slider and the errors logged since it was
// added. The hidden window puts it on the service object, where it outlives scenes.
class HiddenInformation::TestHelper final : public ImmediateOverlay {
public:
    static std::string ClockText(double seconds);
    static std::string FrameRateText(int frames_per_second);

    void Draw(Painter& painter) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnImmediate() override;

    void HandleLog(const Log::Entry& entry);
    void AddErrorLine(std::string_view prefix, std::string_view line);
    void AdsManager_OnInterstitialShown() { ++interShownCount; }
    void DragMainButton();
    void TakeSample();
    std::string SystemInfo() const;

    void ShowMainButton();
    void ShowTimeScale();
    void ShowErrorsButton();
    void ShowErrorsLog();
    void OpenErrorsLog();
    void CloseErrorsLog();

    Box mainBtnRect;
    Box systemInfoRect;
    Box errorContentRect;
    int errorsCount = 0;
    int additionalLine = 0;  // display lines that long error lines will wrap into
    int bannerVisibleTime = 0;
    int interShownCount = 0;
    int lastFPS = 0;
    int pictures_since_sample_ = 0;
    double nextUpdateTime = 0;
    bool open = true;
    bool openErrorsLog = false;
    bool drag = false;
    bool firstChange = false;
    std::string totalSystemInfo;
    std::string errorContent;
    std::string errorsList;
    float scrollPosition = 0;
    Vec2 startTouch{0};
};

}  // namespace Jov
