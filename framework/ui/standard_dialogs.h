#pragma once

#include <functional>
#include <string>

#include "framework/core/key_listener.h"
#include "framework/ui/dialogue_panel.h"
#include "framework/ui/warning_panel.h"

namespace Jov {

// Open while the game is paused. Disabling it, as leaving its scene does, resumes the game.
class PausePanel : public DialoguePanel {
public:
    void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }
    void ShowPannel(bool param, bool use_tween = true) override;
    void Describe(Schema& schema) override;

    bool show_on_esc = true;
    bool ignore_application_pause = true;  // false: the game is still paused on return from the background

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBlockerClick() override;

private:
    void OnPause(bool pause);
    void OnKey(const KeyCode& key);
    void OnApplicationPause(bool pause);

    std::function<void(bool shown)> sleep_rule;  // from the ui folder's pause_sleep hook
};

// Asks on Escape, in a message box, whether to quit.
class QuitMenu : public Component {
public:
    static constexpr char kConfirmTag[] = "ConfirmQuit";  // of the button that quits

    void ShowQuitDialogue();  // closes the box if it is open
    void HideDialogue();
    void Describe(Schema& schema) override;

    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
    // In place of the box's tick and cross, for players who cannot read the question.
    SpriteRef quitPicture;
    SpriteRef stayPicture;

protected:
    void OnEnable() override;

private:
    void OnKey(const KeyCode& key);
    void DressButtons();

    Handle<WarningPanel> panel;
};

class SettingsPanel : public DialoguePanel {
public:
    Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

// Chooses the graphics quality, which takes effect when the menu is disabled.
class QualitySettingsMenu : public Component {
public:
    static constexpr char settingLevelPref[] = "QualitySettingsLevel";

    void SetLevel(int level);
    void IncreaseLevel();
    void DecreseLevel();
    virtual std::string GetLevelName(int level) const;
    void Describe(Schema& schema) override;

    Handle<UiText> levelName;
    Handle<UiRect> fillProgress;
    Handle<PointerClickHandler> increaseLevel;
    Handle<PointerClickHandler> decreaseLevel;
    int targetLevel = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int levelCount = 0;  // the highest level, one less than their number
};

}  // namespace Jov
