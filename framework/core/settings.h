#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/platform/device.h"
#include "framework/core/language.h"
#include "framework/core/path_info.h"
#include "framework/core/stream_group.h"
#include "framework/core/text_format.h"

namespace Jov {

namespace SceneManagement {
// Default is the settings' method; None is a fade of no length.
NAMED_ENUM(TransitionMethod, Default = 0, Tween = 1, None = 2);
}  // namespace SceneManagement

// The asset "settings/ProjectSettings.yaml". What it leaves out keeps the value written here.
struct JovSettingsData {
    std::uint32_t global_assets_version() const;
    std::string global_assets_version_folder() const;

    void Describe(Schema& schema);

    std::string android_policy_url = "https://littlegarage.example/privacy_policy_app.html";
    std::string ios_policy_url = "https://littlegarage.example/privacy_policy_ios.html";
    std::string android_terms_url = "https://littlegarage.example/terms_of_use_app.html";
    std::string ios_terms_url = "https://littlegarage.example/terms_of_use_ios.html";

    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Languages::Language audio_standard_lang = Languages::Language::Russian;
    std::vector<Audio::AudioGroupSettings> audio_groups{
        {false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};

    bool scene_loader_debug = false;
    float transition_duration = 0.5f;
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    SceneManagement::TransitionMethod transition_method = SceneManagement::TransitionMethod::Tween;

    std::vector<Languages::Language> available_languages{Languages::Language::English,
                                                         Languages::Language::Russian};
    std::vector<Languages::Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};

    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;  // 0: the app's
    std::vector<PathInfo> asssetbundle_pathes;

    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    bool static_awake_initialization = true;
    std::string resized_capture_hotkey = "f12";
    bool locking_capture_aspects = false;

    std::string passValue = "8315";  // the hidden window's access code: never log or show it
    std::string encryption_key;      // EncryptionTool's: 32 printable ASCII characters
};

// The digits of a version text as one number: "1.2.3" is 123. 1 if there are none, or too many.
std::uint32_t NumericVersion(std::string_view version);

namespace JovSettings {

// Loaded on first use, which also sets AwakeStatic's switch. Changes last for the run.
JovSettingsData& settings();
// Takes the place of `first_scene_name` without loading the settings, so start-up keeps its order.
void ReplaceFirstScene(std::string scene);
bool AllowedAssetBundles();

inline bool isUnlockedProgress = false;  // the testers' switch; not part of the asset

}  // namespace JovSettings

// Lets the settings turn the self-starting hooks off.
namespace AwakeStatic {

class SkipAwakeStatic : public std::runtime_error {
public:
    SkipAwakeStatic() : runtime_error("by Jov Settings.") {}
};

inline bool enabled = true;  // until the settings are loaded

// A hook's first act. Throws SkipAwakeStatic when the switch is off.
void Done();

// Registers a hook that calls Done, so that being skipped is no error.
template <void (*hook)()>
void AddHook(Registry::Startup batch = Registry::Startup::AfterFirstScene) {
    Registry::AddStartupHook(batch, [] {
        try {
            hook();
        } catch (const SkipAwakeStatic&) {
        }
    });
}

}  // namespace AwakeStatic

// For editing tools; the running game never asks for it.
struct EditorJovSettingsData {
    bool always_local_url_in_editor = true;
    bool project_visualisation = true;
    bool check_version_prototype = true;
    bool allow_asset_bundles_in_editor = true;
    std::string path_buffer_bundles = "Assets/BundlesStorage/CompiledBundles";
    std::string path_reses_assetbundles = "Assets/BundlesStorage/BundleResources";
    std::string name_multilanguage_sounds_folder = "MultiLanguage";
    std::string name_nonlanguage_sounds_folder = "NonLanguage";
    std::string cis_application_name;
    std::string path_game_folder = "Assets/Game";
    std::optional<Platform> target_editor_platform;
    std::string android_keystore_path;
    std::string android_keystore_enter_pass;
    std::string android_keystore_alias_pass;
};

namespace EditorJovSettings {
EditorJovSettingsData& settings();
}

namespace Utility::GetEditorPrefs {
// The running game has no editor preferences.
inline bool Bool(const std::string& /*key*/, bool defValue) {
    return defValue;
}
}  // namespace Utility::GetEditorPrefs

}  // namespace Jov
