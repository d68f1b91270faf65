#pragma once

#include <string_view>

#include "engine/ui/pointer_events.h"
#include "framework/framework.h"

namespace Jov {

// On Android, compares the app's version with its store page at most once a day and asks for an update.
// Two weeks after the first asking, refusing quits the app.
class CheckVersionModule {
public:
    static constexpr char dataLastCheckVersionPref[] = "dateVersLastCheck";
    static constexpr char firstRequereUpdatePref[] = "dateFirstRequereUpdate";
    static constexpr char requereUpdateVersionPref[] = "requereVersionUpdateStr";

    static void StaticAwake();  // start-up hook
    static void CheckVersion();
    static Routine DownloadStoreVersion();
    // False when the page shows no version at all.
    static bool ParsePage(std::string_view page);
    static void CompareVersion(const std::string& loadedVersion);
    static bool IsAvailableUpdateApp();
    static void ShowCheckResult();

    // After each comparison, with the store's version.
    static Event<const std::string&>& OnVersionChecked();
};

// Keeps its object hidden until an update is available; a click opens the store.
class UpdateAppButton final : public Component, public PointerListener {
public:
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void ShowIfAvailable();
};

}  // namespace Jov
