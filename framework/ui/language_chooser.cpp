/*
 * Offers the languages as a list of flags and passes the choice on. `LangButton` indexes its
 * sprites by language name and makes a toggle for each; a `LangToggle` that is switched on sets
 * the language, and the button redraws its flag and caption when the localization manager reports
 * a language loaded. `SlidingPanel` works apart from the button: it collects the toggles below its
 * scroller on the first frame, then slides, turns its arrow and scrolls to the current language.
 */
#include "framework/ui/language_chooser.h"

#include <algorithm>

#include "framework/core/do_smooth_instruction.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/utils.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace Jov::Localization {

using Languages::Language;

namespace {

// Returns an iterator into the list given, or its end. `IndexFlags` writes through the result,
// while `GetLangSprite` searches a const list.
auto FindIcon(auto& icons, Language lang) {
    return std::ranges::find(icons, lang, &std::pair<Language, std::size_t>::first);
}

}  // namespace

std::string LangButton::GetLangText(Language lang) {
    switch (lang) {
        case Language::Belarusian: return "Мова: Беларуская";
        case Language::Catalan: return "Idioma: català";
        case Language::Chinese: return "语言中文";
        case Language::Czech: return "Jazyk: čeština";
        case Language::Danish: return "Sprog: dansk";
        case Language::Dutch: return "Taal: Nederlands";
        case Language::Finnish: return "Suomalainen";
        case Language::French: return "Langue: Française";
        case Language::German: return "Sprache: Deutsche";
        case Language::Greek: return "ελληνική γλώσσα";
        case Language::Hindi: return "भाषा हिंदी";
        case Language::Indonesian: return "Bahasa: Indonesia";
        case Language::Italian: return "lingua italiana";
        case Language::Japanese: return "日本語";
        case Language::Korean: return "언어 한국어";
        case Language::Norwegian: return "Norsk språk";
        case Language::Polish: return "Język: Polski";
        case Language::Portuguese: return "Idioma: Portugues";
        case Language::Romanian: return "limba română";
        case Language::Russian: return "Язык: Русский";
        case Language::Spanish: return "Lengua: Española";
        case Language::Turkish: return "Dil Türkçe";
        case Language::Ukrainian: return "Мова: Українська";
        case Language::Vietnamese: return "Tiếng việt";
        // A language without a caption of its own falls back to its enum name.
        default: return "Language: " + NameOf(lang);
    }
}

// Reads the index, so `IndexFlags` must have run since `lang_array` last changed. Null tells the
// caller that no flag was found.
SpriteRef LangButton::GetLangSprite(Language lang) const {
    const auto icon = FindIcon(lang_icons, lang);
    if (icon != lang_icons.end()) return lang_array[icon->second];
    Log::Error("No language icon for " + NameOf(lang));
    return nullptr;
}

void LangButton::SpawnToggles() {
    if (!toggles_parrent || !toggle_template) return;
    // Builds the index here if it is still empty; otherwise the existing one is reused, even if
    // `lang_array` has changed since.
    if (lang_icons.empty()) IndexFlags();
    for (Object* old : toggles_parrent->Children()) old->Destroy();

    // Switched off meanwhile, so that each toggle is created knowing its own language.
    const bool was_active = toggles_parrent->IsActiveSelf();
    toggles_parrent->SetActive(false);
    for (const auto& icon : lang_icons) SpawnToggle(icon.first);
    // Puts back the earlier state instead of forcing the list on, so a hidden list stays hidden.
    toggles_parrent->SetActive(was_active);
}

void LangButton::SpawnToggle(Language lang) {
    Object& object = toggle_template.Instantiate(toggles_parrent.Get());
    object.SetName(NameOf(lang));
    object.SetLocalScale(1);
    Toggle* toggle = object.Get<Toggle>();
    // A template without a `Toggle` leaves a named copy that chooses nothing.
    if (!toggle) return;

    if (auto* flag = object.Get<UiImage>()) flag->sprite = GetLangSprite(lang);
    // `LangToggle::OnCreate` decides by this value whether the toggle stays on; until it is set,
    // the field holds English.
    object.Require<LangToggle>().lang = lang;
    toggle->SetGroup(toggles_parrent->Get<ToggleGroup>());
}

void LangButton::Describe(Schema& schema) {
    schema.Required("lang_array", lang_array);
    schema.Optional("parentSettings", parentSettings);
    schema.Optional("toggles_parrent", toggles_parrent);
    schema.Optional("toggle_template", toggle_template);
    schema.Optional("language_text", language_text);
    schema.Operation("SpawnToggles", this, &LangButton::SpawnToggles);
}

void LangButton::OnCreate() {
    if (parentSettings && Languages::available_languages().size() <= 1) parentSettings->SetActive(false);
    // Has to come before `OnEnable`, whose `Refresh` looks the flag up in this index.
    IndexFlags();
}

void LangButton::OnEnable() {
    // The event reports later loads only, so the present language is drawn by a direct call.
    Refresh(LocalizationManager::GetLanguage());
    Listen(LocalizationManager::OnLanguageLoaded(), {this, &LangButton::Refresh});
}

// Empty slots and sprites not named after a language are skipped. Flags German, French, German at
// positions 0, 1, 2 give the pairs (German, 2) and (French, 1): the order is that of first
// appearance, the position that of the last.
void LangButton::IndexFlags() {
    lang_icons.clear();
    for (std::size_t position = 0; position < lang_array.size(); ++position) {
        if (!lang_array[position]) continue;
        const std::string name(lang_array[position]->ShortName());
        if (const Language lang = Utils::ToEnum(name, Language::None); lang != Language::None) {
            // A later flag of the same language takes the earlier one's place.
            const auto known = FindIcon(lang_icons, lang);
            if (known == lang_icons.end()) {
                lang_icons.emplace_back(lang, position);
            } else {
                known->second = position;
            }
        } else {
            Log::Info("LangButton: Key are not language " + name);
        }
    }
}

void LangButton::Refresh(Language lang) {
    // Without a flag the previous picture stays, while the caption below still changes.
    if (SpriteRef flag = GetLangSprite(lang)) GetButtonImage().sprite = std::move(flag);
    if (language_text) language_text->text = GetLangText(lang);
}

void LangToggle::OnValueChanged(bool param) {
    // Changes that arrive before `OnEnable` are ignored, and so is switching off, which happens to
    // the old toggle when another in the group is chosen.
    if (initialized && param) Languages::SetLanguage(lang);
}

void LangToggle::Describe(Schema& schema) {
    ToggleButton::Describe(schema);
    schema.Required("lang", lang);
}

void LangToggle::OnCreate() {
    if (Languages::IsAvailable(lang)) {
        ToggleButton::OnCreate();
    } else {
        // The base setup is skipped for an unavailable language, as its object is switched off at
        // once.
        Owner().SetActive(false);
    }
}

// `initialized` is already true here, so if `SetToggle` reports a change, it just sets the current
// language again.
void LangToggle::OnFirstFrame() {
    if (Languages::GetLanguage() == lang) SetToggle(true);
}

// The target flips at once, even halfway through a move. The running animations are stopped first,
// or the old and new ones would both write the position; the new ones start from wherever the
// panel and arrow are now, so a reversal doesn't jump.
void SlidingPanel::ShowMenu() {
    if (isMoving) StopRoutines();
    sliderShown = !sliderShown;
    if (sliderShown && scroller) ScrollToCurrentLanguage();
    isMoving = true;
    if (Rotator) TurnArrow();
    if (Slider) Slide();
}

void SlidingPanel::Init() {
    // Toggles spawned after this call are unknown to the scrolling until `Init` runs again.
    children.clear();
    if (scroller) {
        for (LangToggle* toggle : scroller->content->Owner().GetAllInChildren<LangToggle>()) {
            children.emplace_back(toggle);
        }
    } else {
        Log::Info("Scroller is null, not language panel");
    }
    if (Rotator) Rotator->Owner().SetLocalAngle(0);
    isMoving = false;
    sliderShown = !default_hidden;
    // Only a hidden start moves the panel; one that starts shown stays where the scene put it.
    if (default_hidden && Slider) Slider->Owner().SetLocalPosition(Vec2(0));
}

void SlidingPanel::Describe(Schema& schema) {
    schema.Optional("default_hidden", default_hidden);
    schema.Optional("Rotator", Rotator);
    schema.Optional("scroller", scroller);
    schema.Optional("slide_direction", slide_direction);
    schema.Optional("sliderDeuration", sliderDeuration, kSeconds);
    schema.Operation("ShowMenu", this, &SlidingPanel::ShowMenu);
}

void SlidingPanel::OnCreate() {
    Slider = &UiRect::Of(Owner());
    if (!scroller) scroller = Owner().GetInChildren<ScrollView>();
}

void SlidingPanel::ScrollToCurrentLanguage() {
    const auto current = std::ranges::find_if(
        children, [](const auto& toggle) { return toggle && toggle->lang == Languages::GetLanguage(); });
    // Also taken when there are no toggles, before `size() - 1` could wrap round.
    if (current == children.end()) return;

    const auto last = static_cast<float>(children.size() - 1);
    // Spreads the toggles evenly over 0 to 1: the third of five gives 2 / 4 = 0.5. A single toggle
    // gives 1, which avoids dividing by zero.
    const float position = last > 0 ? static_cast<float>(current - children.begin()) / last : 1;
    NextFrameCall::Add({this, [this, position] { ScrollTo(position); }});
}

// The vertical scale is turned round, so the first toggle scrolls to 1 and the last to 0. A
// scroller that allows both directions moves vertically only.
void SlidingPanel::ScrollTo(float position) {
    if (scroller->vertical) {
        scroller->SetVerticalPosition(1 - position);
    } else if (scroller->horizontal) {
        scroller->SetHorizontalPosition(position);
    }
}

void SlidingPanel::TurnArrow() {
    DoSmoothInstruction turning(Rotator->Owner().LocalAngle(), sliderShown ? 180 : 0, sliderDeuration,
                                {this, [this](float angle) { Rotator->Owner().SetLocalAngle(angle); }});
    StartRoutine(turning.OnComplete({this, &SlidingPanel::FinishMoving}).Run());
}

void SlidingPanel::Slide() {
    const Vec3 from = Slider->Owner().LocalPosition();
    // With a size of 400 by 300 and direction (0, 1), the panel opens to (0, 300) and closes to
    // (0, 0); z is kept.
    const Vec3 to(sliderShown ? Slider->Size() * slide_direction : Vec2(0), from.z);
    DoSmoothInstruction sliding(from, to, sliderDeuration,
                                {this, [this](Vec3 place) { Slider->Owner().SetLocalPosition(place); }});
    StartRoutine(sliding.OnComplete({this, &SlidingPanel::FinishMoving}).Run());
}

}  // namespace Jov::Localization
