/*
 * Checks how the game picks its language and what texts and voices it then serves. A test sets the
 * saved choice, the device language or the shipped tables first, and then calls
 * InitLocalization::Init, which settles the language and loads its table. The chosen language and
 * the language of the loaded texts are separate state and may differ when a table is absent or
 * damaged.
 */
#include "framework/localization/languages.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/assets.h"
#include "engine/ui/graphic.h"
#include "framework/core/settings.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_text.h"
#include "tests/support/support.h"

namespace test {
namespace {

using namespace Jov;
using Languages::Language;
using testing::ElementsAre;
using testing::HasSubstr;
using enum Language;

TEST(Languages, DetectionFallsBackToWhatIsAvailableButASavedChoiceWins) {
    const struct {
        DeviceLanguage device;
        std::vector<Language> available;
        int saved;
        Language expected;
    } cases[] = {
        {DeviceLanguage::Russian, {English, Russian}, 0, Russian},
        {DeviceLanguage::German, {Russian, English}, 0, English},
        {DeviceLanguage::Ukrainian, {English, Russian}, 0, Russian},
        {DeviceLanguage::Catalan, {English, Spanish}, 0, Spanish},
        {DeviceLanguage::ChineseSimplified, {Russian, Chinese}, 0, Russian},
        {DeviceLanguage::Russian, {}, 0, English},
        {DeviceLanguage::German, {English, Russian}, 30, Russian},
        // A saved language that the game does not ship counts as none.
        {DeviceLanguage::Russian, {English, Russian}, 14, Russian},
        {DeviceLanguage::German, {English, Russian}, 42, English},
        {DeviceLanguage::Ukrainian, {English, Russian}, -7, Russian},
    };
    for (const auto& [device, available, saved, expected] : cases) {
        Device::Facts().language = device;
        JovSettings::settings().available_languages = available;
        Preferences::SetInt("CurrentLanguage", saved);
        EXPECT_EQ(Languages::DetectLanguage(true), expected) << NameOf(device) << " " << saved;
    }
    // Unchecked, it is then the device's language, as when nothing is saved.
    EXPECT_EQ(Languages::DetectLanguage(false), Ukrainian);
}

TEST(Languages, ASavedLanguageThatIsNotShippedLeavesTheVoicesSpeaking) {
    Preferences::SetInt("CurrentLanguage", 14);
    Localization::InitLocalization::Init();
    EXPECT_EQ(Languages::GetLanguage(), English);
    // The unusable 14 is overwritten with 10, the number of English, so the next start finds a
    // valid choice.
    EXPECT_EQ(Preferences::GetInt("CurrentLanguage"), 10);
    EXPECT_NE(LocalizationManager::GetSound("n-2"), nullptr);
}

TEST(Languages, AChangeSwapsVoiceAndTextsAndIsRemembered) {
    Localization::InitLocalization::Init();
    Build(R"(
- {name: Play, UiText: {}, LanguageText: {}}
- {name: Own, UiText: {text: Authored}, LanguageTextKey: {text_key: absent}})");
    EXPECT_EQ(Preferences::GetInt("CurrentLanguage"), 10);
    EXPECT_EQ(At<UiText>("Play").text, "Play");
    int changes = 0;
    Languages::OnLangChange() += {kNoOwner, [&] { ++changes; }};

    Languages::SetLanguage(English);
    // This lower-case name changes nothing and logs no error. Had it switched to Russian, the next
    // language below would be English and two changes would be counted. Setting English again
    // counts for nothing and French is refused, so the one change is the last call, from English
    // to Russian.
    Languages::SetLanguageByName("russian");
    Languages::SetLanguage(French);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("LocalizationManager: Language are not available for project French"));
    Languages::SetLanguage(Languages::GetNextLanguage());

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Preferences::GetInt("CurrentLanguage"), 30);
    EXPECT_THAT(LocalizationManager::GetSound("N-46")->File().string(), HasSubstr("/Russian/"));
    EXPECT_EQ(At<UiText>("Play").text, "Играть");
    EXPECT_EQ(At<UiText>("Own").text, "Authored");
    EXPECT_EQ(Languages::GetNextLanguage(), English);
}

TEST(Languages, ALanguageWithoutATableGetsTheMainOnesTexts) {
    JovSettings::settings().available_languages = {English, French};
    Preferences::SetInt("CurrentLanguage", 14);
    Localization::InitLocalization::Init();
    EXPECT_EQ(Languages::GetLanguageName(), "French");
    // The language stays French, as saved, while the texts come from the English table.
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), English);
    EXPECT_THAT(Logged(), testing::Contains("LocalizationManager: Text file for French not found !"));
}

// Once the main language's table has failed no table is coming: asking for a text is not too early.
TEST(Languages, ADamagedMainTableIsNamedOnceAndTheDefaultsServe) {
    const TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    // The temporary root hides the shipped table of the same path, so Init meets an empty file.
    folder.Write("text/LanguageText/Textenglish.json", "");
    Localization::InitLocalization::Init();
    EXPECT_EQ(LocalizationManager::GetString("quit_dialogue", "Do you want to quit ?"),
              "Do you want to quit ?");
    // With no default passed, a missing text shows as '####'.
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "####");
    EXPECT_THAT(TakeErrors(), ElementsAre("text/LanguageText/Textenglish.json: empty"));
    EXPECT_THAT(Logged(), testing::Contains("LocalizationManager: Text file for English not found !"));
}

TEST(Languages, ARussianTableCutShortIsNamedAndTheEnglishTextsStandIn) {
    // Read before the temporary root is added, so this is the shipped table and not the shortened
    // copy.
    const std::string whole = *Assets::Read("text/LanguageText/Textrussian.json");
    const TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    folder.Write("text/LanguageText/Textrussian.json", whole.substr(0, whole.size() / 3));
    Preferences::SetInt("CurrentLanguage", 30);
    Localization::InitLocalization::Init();
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), English);
    // The passed default is empty, so this sentence can only come from the English table.
    EXPECT_EQ(LocalizationManager::GetString("quit_dialogue", ""), "Do you want to quit?");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("text/LanguageText/Textrussian.json: [json.exception")));
}

TEST(Languages, EarlyAndDoubledRequestsAreErrors) {
    using namespace LocalizationManager;
    EXPECT_EQ(GetSound("n-2"), nullptr);
    EXPECT_EQ(GetString("play_btn", "Go"), "Go");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("get the AudioClip [n-2] early. Resources"),
                                          HasSubstr("get the string [play_btn] early.")));

    Localization::InitLocalization::Init();
    const SoundClip* spoken = GetSound("n-2");
    AddSound(SoundClip::MakeSilent("n-2", 1), false);
    // Sound names ignore case, so N-2 collides with the n-2 already loaded. Both additions are
    // refused and the spoken clip stays; the last argument decides whether the refusal is logged,
    // which is why just this one appears among the errors.
    AddSound(SoundClip::MakeSilent("N-2", 1), true);
    EXPECT_EQ(GetSound("n-2"), spoken);
    EXPECT_EQ(GetString("Play_btn"), "####");
    EXPECT_EQ(GetString("absent", ""), "####");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't add sound [N-2]"),
                                          "LocalizationManager: Text with key 'absent'  does not exist ."));
}

TEST(Languages, TheShippedTablesHoldTheSameKeys) {
    Localization::InitLocalization::Init();
    // Equal key sets collapse into one element, so a size of 1 means that the tables agree.
    std::set<std::set<std::string>> key_sets;
    for (const Language lang : Languages::available_languages()) {
        Languages::SetLanguage(lang);
        // Without this check a table that failed to load would go unnoticed: the English texts
        // would stand in, and their keys would be compared with themselves.
        ASSERT_EQ(LocalizationManager::loaded_text_lang(), lang);
        std::set<std::string> keys;
        for (const auto& entry : LocalizationManager::localization_text()->data) keys.insert(entry.key);
        key_sets.insert(keys);
    }
    EXPECT_THAT(key_sets, testing::SizeIs(1));
}

}  // namespace
}  // namespace test
