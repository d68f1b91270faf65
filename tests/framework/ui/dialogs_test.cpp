/*
 * Tests the standard dialogs by touch and key: pause, settings, quitting, the home button, the
 * language chooser and the quality menu. LaunchWith puts one object named Ui into the main menu,
 * and the tests reach its parts by paths below that name. Most of them tap, let the animation
 * settle and then compare the panel with the state behind it, such as the pause, the sound, the
 * language or the sleep timeout. The later ones build small lists of their own to pin down
 * positions and timing.
 */
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/ui/touch_probe.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/pause_manager.h"
#include "framework/localization/languages.h"
#include "framework/native/vibration.h"
#include "framework/scenes/scene_offers.h"
#include "framework/ui/language_chooser.h"
#include "framework/ui/standard_dialogs.h"
#include "tests/framework/ui/dialog_fixture.h"

namespace {

using namespace Jov;
using namespace test;
using Languages::Language;

// A point near the left edge at half height, where the blocker lies and not the panel.
const Vec2 kBesideThePanel(20, 360);

class Dialogs : public DialogTest {
protected:
    void LaunchWith(const std::string& description) {
        // The description lands inside the braces of the object, so it has to be a list of YAML
        // keys and values.
        WriteScene("MainMenu", "{name: Ui, " + description + "}");
        Launch();
    }
    static void TapAndSettle(Spot spot) {
        Tap(spot);
        RunSeconds(0.6f);
    }
    static bool IsPanelUp() { return At("Ui/Panel").IsActive(); }
};

TEST_F(Dialogs, PauseOpensInStoppedTimeAndItsBlockerIsDeafAtFirst) {
    LaunchWith("template: ui/pause_dialog");
    Tap("Ui/SafeArea/Pause");
    // This tap follows the opening at once and must be ignored, or a double tap on Pause would
    // close the panel again.
    Tap(kBesideThePanel);
    RunSeconds(0.25f);
    EXPECT_TRUE(PauseManager::IsPaused());
    // The panel has reached full size although the game's time stands still, so its animation
    // cannot run on game time.
    EXPECT_EQ(At("Ui/Panel").LocalScale(), Vec2(1));

    TapAndSettle(kBesideThePanel);
    EXPECT_FALSE(PauseManager::IsPaused() || IsPanelUp());
}

TEST_F(Dialogs, LeavingFromThePauseDialogResumesTheGame) {
    LaunchWith("template: ui/pause_dialog, with: {on_escape: true}");
    TapKey("escape");
    RunSeconds(0.5f);
    Tap("Ui/Panel/Home");
    ExpectToReach("Hangar");
    // The pause has to end with the scene, or Hangar would start with its time stopped.
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(Dialogs, ThePauseOutlastsTheBackgroundOnlyIfAsked) {
    LaunchWith("template: ui/pause_dialog");
    // The order matters: the first round leaves the game paused with its panel up, and the second
    // has to clear both on the return from the background.
    for (const bool ignore : {true, false}) {
        At<PausePanel>("Ui").IgnoreApplicationPause(ignore);
        Application::NotifyPaused(true);
        Application::NotifyPaused(false);
        RunSeconds(0.5f);
        EXPECT_EQ(PauseManager::IsPaused(), !ignore);
        EXPECT_EQ(IsPanelUp(), !ignore);
    }
}

TEST_F(Dialogs, ASleeplessSceneKeepsTheScreenAwakeExceptWhilePaused) {
    const auto offer = std::make_shared<SceneManagement::SleeplessSceneOffer>();
    offer->slepless_scenes = {"MainMenu"};
    // The offer is added before the launch, so it is known when MainMenu is entered.
    SceneLoader::AddOffer(offer);
    LaunchWith("template: ui/pause_dialog");
    EXPECT_EQ(Device::SleepTimeout(), Device::kNeverSleep);
    TapAndSettle("Ui/SafeArea/Pause");
    // The pause gives the screen its normal timeout of 60 back, and so does a scene that is not
    // listed.
    EXPECT_EQ(Device::SleepTimeout(), 60);
    TapAndSettle("Ui/Panel/Resume");
    EXPECT_EQ(Device::SleepTimeout(), Device::kNeverSleep);
    SceneLoader::SwitchToScene(Scenes::Hangar);
    ExpectToReach("Hangar");
    EXPECT_EQ(Device::SleepTimeout(), 60);
}

TEST_F(Dialogs, AHigherViewClosesAPanelOrHidesItMeanwhile) {
    LaunchWith("template: ui/settings");
    auto& settings = At<SettingsPanel>("Ui");
    // With true the panel is closed for good, so the second round has to open it again by the
    // gear. With false it is hidden and returns when the message is gone.
    for (const bool closes : {true, false}) {
        settings.disable_on_overlap_view = closes;
        TapAndSettle("Ui/SafeArea/Gear");
        WarningPanel::Show("above", false).HideMessage(1);
        RunSeconds(0.5f);
        EXPECT_FALSE(IsPanelUp());
        RunSeconds(2);
        EXPECT_EQ(IsPanelUp(), !closes);
    }
    // The panel is still up from the second round. Switching off its whole object must also take
    // it off the list of views, or last() would still name it.
    At("Ui").SetActive(false);
    EXPECT_EQ(OrderedViewsManager::last(), nullptr);
}

TEST_F(Dialogs, TheHomeButtonAndEscapeLeadToTheirTarget) {
    // Here no target is given, and the escape key below leads to Hangar.
    WriteScene("Painting", "{name: Ui, template: ui/home_button}");
    LaunchWith("template: ui/home_button, with: {target: Painting}");
    Tap(*World::FindAllByTag("WayOut").at(0));
    ExpectToReach("Painting");
    TapKey("escape");
    ExpectToReach("Hangar");
}

TEST_F(Dialogs, OnlyTheConfirmingButtonQuits) {
    LaunchWith("template: ui/quit_dialog");
    // The agent is looked up when the function runs, because the warning panel exists only while
    // it is shown.
    const std::function<void()> refusals[] = {[] { TapKey("escape"); }, [] { Tap(kBesideThePanel); },
                                              [] { Tap(*WarningPanel::agent->cancel_button); }};
    for (const auto& refuse : refusals) {
        TapAndSettle("Ui/SafeArea/Exit");
        ASSERT_TRUE(WarningPanel::IsShown());
        refuse();
        RunSeconds(1);
        EXPECT_FALSE(World::Find<WarningPanel>() || Application::IsQuitRequested());
    }
    // The same key that refused above opens the dialog now, because none is up.
    TapKey("escape");
    RunSeconds(0.5f);
    Tap(*World::FindAllByTag("ConfirmQuit").at(0));
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Dialogs, SettingsChangeSoundAndLanguageOnlyWhenTouched) {
    Device::Facts().language = DeviceLanguage::Russian;
    LaunchWith("template: ui/settings");
    TapAndSettle("Ui/SafeArea/Gear");
    // The label follows the device's Russian, and opening the panel has not switched the sound
    // off.
    EXPECT_THAT(Texts(), testing::ElementsAre("Язык: Русский"));
    EXPECT_FALSE(AudioController::IsMuted());
    const Object& english = At("Ui/Panel/Language/Window/List/Flags/English");
    // The flag exists while the list is closed, but a touch cannot reach it.
    EXPECT_FALSE(TouchProbe::TouchPoint(english));

    Tap("Ui/Panel/Switches/Sound");
    TapAndSettle("Ui/Panel/Language/Current");
    Tap(english);
    EXPECT_TRUE(AudioController::IsMuted());
    EXPECT_EQ(Languages::GetLanguage(), Language::English);
    EXPECT_THAT(Texts(), testing::ElementsAre("Language: English"));
    EXPECT_EQ(At<UiImage>("Ui/Panel/Language/Current").sprite->ShortName(), "English");

    // Choosing a flag left the list open, so this tap closes it and the flag is out of reach
    // again.
    TapAndSettle("Ui/Panel/Language/Current");
    EXPECT_FALSE(TouchProbe::TouchPoint(english));
    TapAndSettle("Ui/Panel/Close");
    EXPECT_FALSE(IsPanelUp());
}

TEST_F(Dialogs, EverySettingSurvivesARestart) {
    const TemporaryFolder save;
    const char* const switches[] = {"Ui/Panel/Switches/Sound", "Ui/Panel/Switches/Music",
                                    "Ui/Panel/Switches/Vibration"};
    const auto open_settings = [&] {
        Device::Facts().platform = Platform::Android;
        // The folder is opened before the launch, so the settings are read from it at the start.
        // The second run opens the same one.
        Preferences::Open(save.Path());
        LaunchWith("template: ui/settings");
        TapAndSettle("Ui/SafeArea/Gear");
    };
    const auto change_everything_and_quit = [&] {
        open_settings();
        for (const char* path : switches) Tap(path);
        TapAndSettle("Ui/Panel/Language/Current");
        Tap("Ui/Panel/Language/Window/List/Flags/Russian");
        Application::NotifyQuitting();
        // This leaves at once, without destructors or exit handlers, so the settings must have
        // been saved by the notice of quitting at the latest.
        std::_Exit(0);
    };
    // The first run is a process of its own, so only what reached the disk is left of it.
    ASSERT_EXIT(change_everything_and_quit(), testing::ExitedWithCode(0), "");

    open_settings();
    EXPECT_TRUE(AudioController::IsMuted());
    EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC).IsMuted());
    EXPECT_FALSE(Vibration::IsEnabled());
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    // A switch that is on stands for something switched off, as the three checks above show.
    for (const char* path : switches) EXPECT_TRUE(At<Toggle>(path).IsOn()) << path;

    Tap("Ui/Panel/Switches/Music");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("jovgroupmutedMUSIC", -1), 0);
}

TEST_F(Dialogs, ALongListOpensAtTheCurrentLanguage) {
    // Russian is the fourth of five, so the list has to open three quarters of the way down.
    // Position counts from the bottom, which gives 1 - 3/4 = 0.25.
    JovSettings::settings().available_languages = {Language::German, Language::French, Language::English,
                                                   Language::Russian, Language::Dutch};
    std::string flags;
    for (const Language language : Languages::available_languages()) {
        flags += "{name: Flag, Toggle: {}, LangToggle: {lang: " + NameOf(language) + "}}, ";
    }
    Device::Facts().language = DeviceLanguage::Russian;
    // The list shows 200 of the 1000 units of its content, so there is something to scroll.
    LaunchWith(
        "Canvas: {}, children: [{name: List, UiRect: {size: 200}, SlidingPanel: {}, "
        "ScrollView: {content: ./Flags, horizontal: false}, "
        "children: [{name: Flags, UiRect: {size: [200, 1000]}, children: [" +
        flags + "]}]}]");
    At<Localization::SlidingPanel>("Ui/List").ShowMenu();
    RunSeconds(1);
    EXPECT_NEAR(At<ScrollView>("Ui/List").Position().y, 0.25f, 1e-3);
}

TEST_F(Dialogs, SpawnedTogglesChooseTheirOwnLanguages) {
    LaunchWith("template: ui/settings");
    TapAndSettle("Ui/SafeArea/Gear");
    At<Localization::LangButton>("Ui/Panel/Language/Current").SpawnToggles();
    TapAndSettle("Ui/Panel/Language/Current");
    // The path uses the flag's name, so a spawned toggle has to be named after its language for
    // this tap to find it.
    Tap("Ui/Panel/Language/Window/List/Flags/Russian");
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_FALSE(At<Toggle>("Ui/Panel/Language/Window/List/Flags/English").IsOn());
}

TEST_F(Dialogs, TogglesAreSpawnedInTheOrderOfTheFlags) {
    LaunchWith(R"(Canvas: {}, children: [
      {name: Flags, ToggleGroup: {}},
      {name: Button, UiImage: {}, LangButton: {lang_array: ["ui/kit:Russian", "ui/kit:English"],
                                               toggles_parrent: ../Flags, toggle_template: ui/language_toggle}}])");
    At<Localization::LangButton>("Ui/Button").SpawnToggles();
    std::vector<std::string> spawned;
    for (const Object* toggle : At("Ui/Flags").Children()) spawned.push_back(toggle->Name());
    // The names come from the part after the colon, and the order is that of lang_array.
    EXPECT_THAT(spawned, testing::ElementsAre("Russian", "English"));
}

TEST_F(Dialogs, TheListSlidesInGameTimeAndTurnsBackFromWhereItIs) {
    LaunchWith(
        "Canvas: {}, children: [{name: List, UiRect: {size: 200}, SlidingPanel: {slide_direction: [1, 0]}}]");
    auto& list = At<Localization::SlidingPanel>("Ui/List");
    const auto place = [] { return At("Ui/List").LocalPosition().x; };
    PauseManager::SetPause(true);
    // Without this frame, the slide would get a first step from time that passed before the pause.
    RunFrames(1);  // the frame of the pause still had its time
    list.ShowMenu();
    RunSeconds(1);
    EXPECT_EQ(place(), 0);
    PauseManager::SetPause(false);
    RunSeconds(0.25f);
    const float midway = place();
    // The list is 200 wide and slides by its own width in half a second, so a quarter of a second
    // brings it to about 100. The margin of 8 allows for whole frames.
    EXPECT_NEAR(midway, 100, 8);
    list.ShowMenu();
    RunSeconds(0.25f);
    // The way back also takes half a second, however short it is: after a quarter of a second half
    // of the distance is left, about 50.
    EXPECT_NEAR(place(), midway / 2, 8);
    RunSeconds(0.3f);
    EXPECT_EQ(place(), 0);
}

TEST_F(Dialogs, ASingleLanguageLeavesNothingToChoose) {
    JovSettings::settings().available_languages = {Language::English};
    LaunchWith("template: ui/settings");
    TapAndSettle("Ui/SafeArea/Gear");
    EXPECT_FALSE(At("Ui/Panel/Language").IsActive());
}

TEST_F(Dialogs, QualityStopsAtItsEndsAndAppliesOnClosing) {
    // The stored level lies far above the highest one, so the menu has to bring it into range
    // first.
    Preferences::SetInt("QualitySettingsLevel", 99);
    LaunchWith(R"(Canvas: {},
      QualitySettingsMenu: {levelName: ./Name, fillProgress: ./Fill, increaseLevel: ./Up, decreaseLevel: ./Down},
      children: [{name: Name, UiText: {}}, {name: Fill, UiRect: {anchor: stretch}},
                 {name: Up, at: [200, 0], UiImage: {}, PointerClickHandler: {}},
                 {name: Down, at: [-200, 0], UiImage: {}, PointerClickHandler: {}}])");
    const int highest = static_cast<int>(Device::QualityNames().size()) - 1;
    Tap("Ui/Up");
    Tap("Ui/Down");
    // Up changes nothing at the top and Down goes one lower. Had 99 or the step up been kept, the
    // result would be higher than this.
    EXPECT_EQ(Preferences::GetInt("QualitySettingsLevel"), highest - 1);
    // The bar shows the level as a share of the highest: with four names the highest is 3, and
    // level 2 fills two thirds.
    EXPECT_FLOAT_EQ(At<UiRect>("Ui/Fill").AnchorMax().x, (highest - 1.0f) / highest);
    EXPECT_EQ(Device::QualityLevel(), highest);
    // The choice was stored at once, but the device takes it over only when the menu is switched
    // off.
    At("Ui").SetActive(false);
    EXPECT_EQ(Device::QualityLevel(), highest - 1);
}

}  // namespace
