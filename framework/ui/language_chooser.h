#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/language.h"
#include "framework/ui/click_handlers.h"

namespace Jov::Localization {

// Shows the current language as a flag, in the image on its object, and as a caption.
class LangButton : public Component {
public:
    static std::string GetLangText(Languages::Language lang);

    SpriteRef GetLangSprite(Languages::Language lang) const;  // a missing flag is an error
    UiImage& GetButtonImage() const { return Owner().Require<UiImage>(); }
    // Replaces the children of `toggles_parrent` with one toggle for each flag.
    void SpawnToggles();
    void Describe(Schema& schema) override;

    std::vector<SpriteRef> lang_array;  // flags, each named after its language
    Handle<Object> parentSettings;      // switched off when there is nothing to choose from
    Handle<Object> toggles_parrent;
    Template toggle_template;
    Handle<UiText> language_text;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void IndexFlags();
    void SpawnToggle(Languages::Language lang);
    void Refresh(Languages::Language lang);

    // Positions in lang_array, in the order the languages first appear there.
    std::vector<std::pair<Languages::Language, std::size_t>> lang_icons;
};

// One language in the chooser's list. It switches its object off if the language is not available.
class LangToggle : public ToggleButton {
public:
    void OnValueChanged(bool param) override;
    void Describe(Schema& schema) override;

    Languages::Language lang = Languages::Language::English;

protected:
    void OnCreate() override;
    void OnEnable() override { initialized = true; }
    void OnFirstFrame() override;

private:
    bool initialized = false;
};

// Slides its object between local (0, 0), where it is hidden, and one own size further. It moves in
// game time, so it stands still during a pause.
class SlidingPanel : public Component {
public:
    void ShowMenu();  // hides it if it is shown
    virtual void Init();
    void Describe(Schema& schema) override;

    bool default_hidden = true;
    Handle<UiRect> Rotator;       // an arrow that turns round while the panel opens
    Handle<ScrollView> scroller;  // none: the first one below this object
    Vec2 slide_direction{0, 1};
    float sliderDeuration = 0.5f;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }

private:
    void ScrollToCurrentLanguage();
    void ScrollTo(float position);
    void TurnArrow();
    void Slide();
    void FinishMoving() { isMoving = false; }

    bool sliderShown = false;
    bool isMoving = false;
    Handle<UiRect> Slider;
    std::vector<Handle<LangToggle>> children;
};

}  // namespace Jov::Localization
