/*
 * Drives the pause panel, the quit question and the quality menu. In `PausePanel`, keys and clicks
 * change only the state in `PauseManager`, whose event then shows or hides the panel. `QuitMenu`
 * holds on to the warning panel it opened, so that a second request can close it.
 * `QualitySettingsMenu` saves each step at once but hands the level to the device when it is
 * disabled.
 */
#include "framework/ui/standard_dialogs.h"

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/core/ads_interop.h"
#include "framework/core/pause_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/hooks.h"

namespace Jov {

void PausePanel::ShowPannel(bool param, bool use_tween) {
    DialoguePanel::ShowPannel(param, use_tween);
    // Empty until `OnFirstFrame`, so the showing or hiding done by an earlier `OnEnable` leaves
    // the screen's sleep alone.
    if (sleep_rule) sleep_rule(param);
}

void PausePanel::Describe(Schema& schema) {
    DialoguePanel::Describe(schema);
    schema.Optional("show_on_esc", show_on_esc);
    schema.Optional("ignore_application_pause", ignore_application_pause);
    schema.Operation("IgnoreApplicationPause", this, &PausePanel::IgnoreApplicationPause);
}

void PausePanel::OnCreate() {
    DialoguePanel::OnCreate();
    Application::Paused() += {this, &PausePanel::OnApplicationPause};
}

void PausePanel::OnFirstFrame() {
    DialoguePanel::OnFirstFrame();
    // Both the hook and the function it returns may be empty.
    sleep_rule = UiHooks::pause_sleep ? UiHooks::pause_sleep() : nullptr;
}

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    // Catches up with a pause set before the panel was enabled; the event reports later changes
    // only.
    OnPause(PauseManager::IsPaused());
    Listen(PauseManager::OnPause(), {this, &PausePanel::OnPause});
    if (show_on_esc) {
        KeyListener::AddKey(kEscapeKey);
        Listen(KeyListener::OnKeyPressed(), {this, &PausePanel::OnKey});
    }
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    // Ends the pause along with the panel, or the game would stay paused with this panel gone.
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
}

void PausePanel::OnBlockerClick() {
    // The panel isn't hidden here; that follows from the pause event.
    PauseManager::SetPause(false);
}

void PausePanel::OnPause(bool pause) {
    // While a fullscreen ad is visible, a change of pause neither shows nor hides the panel.
    if (!ADS::Core::AdsInterop::isFullscreenAdVisible()) ShowPannel(pause, true);
}

void PausePanel::OnKey(const KeyCode& key) {
    if (key == kEscapeKey) PauseManager::TogglePause();
}

void PausePanel::OnApplicationPause(bool pause) {
    // Acts only when the application is paused; on its return the game stays paused until someone
    // resumes it.
    if (pause && !ignore_application_pause && IsRunning()) PauseManager::SetPause(true);
}

void QuitMenu::ShowQuitDialogue() {
    // With the question already up, another Escape closes it instead of opening a second one.
    if (panel) return panel->HideMessage();

    panel = &WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false, true)
                 .OnAccept(&Application::RequestQuit, false)
                 .OnCancel(nullptr, true)
                 .OnFadeClick(nullptr, true);
    DressButtons();
}

void QuitMenu::HideDialogue() {
    if (panel) std::exchange(panel, nullptr)->HideMessage();
}

void QuitMenu::Describe(Schema& schema) {
    schema.Optional("localizationKey", localizationKey);
    schema.Optional("defaultMessage", defaultMessage);
    schema.Optional("quitPicture", quitPicture);
    schema.Optional("stayPicture", stayPicture);
    schema.Operation("ShowQuitDialogue", this, &QuitMenu::ShowQuitDialogue);
    schema.Operation("HideDialogue", this, &QuitMenu::HideDialogue);
}

void QuitMenu::OnEnable() {
    KeyListener::AddKey(kEscapeKey);
    Listen(KeyListener::OnKeyPressed(), {this, &QuitMenu::OnKey});
}

void QuitMenu::OnKey(const KeyCode& key) {
    if (key == kEscapeKey) ShowQuitDialogue();
}

void QuitMenu::DressButtons() {
    // The cancel button is not tested below, so a panel with an accept button must have both when
    // `stayPicture` is set.
    if (!panel->accept_button) return;
    Object& quit = panel->accept_button->Owner();
    quit.SetTag(kConfirmTag);
    if (quitPicture) quit.Require<UiImage>().sprite = quitPicture;
    if (stayPicture) panel->cancel_button->Owner().Require<UiImage>().sprite = stayPicture;
}

// `level` must be a valid index into the quality names, as `GetLevelName` throws beyond them. With
// four names `levelCount` is 3, so level 1 fills a third of the bar; with a single name the bar is
// full.
void QualitySettingsMenu::SetLevel(int level) {
    targetLevel = level;
    const float fraction = levelCount > 0 ? static_cast<float>(level) / static_cast<float>(levelCount) : 1;
    fillProgress->SetAnchors(fillProgress->AnchorMin(), {fraction, 1});
    levelName->text = GetLevelName(level);
    Preferences::SetInt(settingLevelPref, level);
}

void QualitySettingsMenu::IncreaseLevel() {
    // Together with the test against 0 in `DecreseLevel`, this keeps the level within the names.
    if (targetLevel < levelCount) SetLevel(targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel() {
    if (targetLevel > 0) SetLevel(targetLevel - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
    return Device::QualityNames().at(level);
}

void QualitySettingsMenu::Describe(Schema& schema) {
    schema.Required("levelName", levelName);
    schema.Required("fillProgress", fillProgress);
    schema.Required("increaseLevel", increaseLevel);
    schema.Required("decreaseLevel", decreaseLevel);
}

void QualitySettingsMenu::OnCreate() {
    // The saved level is applied before `OnEnable` reads it back from the device; without a saved
    // one, the device keeps its own.
    Device::SetQualityLevel(Preferences::GetInt(settingLevelPref, Device::QualityLevel()));
    // The highest index, not the number of names.
    levelCount = static_cast<int>(Device::QualityNames().size()) - 1;
    increaseLevel->OnClick({this, &QualitySettingsMenu::IncreaseLevel});
    decreaseLevel->OnClick({this, &QualitySettingsMenu::DecreseLevel});
}

void QualitySettingsMenu::OnEnable() {
    SetLevel(Device::QualityLevel());
}

void QualitySettingsMenu::OnDisable() {
    // Stepping through the levels doesn't touch the device's quality; the last one chosen takes
    // effect here.
    Device::SetQualityLevel(targetLevel);
}

}  // namespace Jov
