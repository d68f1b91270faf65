/*
 * Finds out whether the Android store has a newer version and asks the user to update. StaticAwake
 * queues CheckVersion, which either downloads the store page or shows what an earlier check left
 * behind. The outcome lives in two preferences: the version required, and the time a requirement
 * was first stored. The panel and the update button both rely on IsAvailableUpdateApp, which
 * compares the stored version with the running app.
 */
#include "framework/store/check_version.h"

#include <charconv>

#include "engine/core/utf8.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/core/utils.h"
#include "framework/store/const_settings.h"
#include "framework/store/store_addresses.h"
#include "framework/store/store_pages.h"
#include "framework/ui/warning_panel.h"

namespace Jov {
namespace {

using namespace AppStore;

constexpr int kDaysBetweenChecks = 1;
constexpr int kDaysUntilForced = 14;
// "1.10" and "1.2.3" fit these limits; "1.2" and "1.2.10" do not.
constexpr std::size_t kShortestVersion = 4, kLongestVersion = 5;  // characters
constexpr std::size_t kFewestParts = 2, kMostParts = 4;

bool IsAndroid() {
    return Device::Facts().platform == Platform::Android;
}

// Empty unless the text is two to four dotted numbers.
std::vector<unsigned> VersionParts(std::string_view text) {
    std::vector<unsigned> parts;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); parts.size() < kMostParts;) {
        // Each turn appends a part and fills it in. "1.20.3" gives 1, 20 and 3. "7" has too few
        // parts, "1.2." ends in an empty one and a fifth part exceeds the limit, so all of these
        // give an empty list.
        const auto [next, error] = std::from_chars(at, end, parts.emplace_back());
        if (error != std::errc{}) break;
        if (next == end && parts.size() >= kFewestParts) return parts;
        if (next == end || *next != '.') break;
        at = next + 1;
    }
    return {};
}

// A missing part is lower than any other: 1.2 comes before 1.2.0.
bool IsNewerThanApp(std::string_view version) {
    const auto own = VersionParts(Device::Facts().version);
    // Parts compare as numbers, so 1.10 is newer than 1.9. An unreadable version on either side
    // gives false: an empty own list is ruled out, and an empty store list is lower than any
    // other.
    return !own.empty() && own < VersionParts(version);
}

void StoreRequirement(const std::string& version) {
    Preferences::SetString(CheckVersionModule::requereUpdateVersionPref, version);
    // The time is written only if none is stored, so the days until the forced update count from
    // the first finding and not from the latest check.
    if (!Preferences::Has(CheckVersionModule::firstRequereUpdatePref)) {
        Utils::SetCurrentTimeToPref(CheckVersionModule::firstRequereUpdatePref);
    }
    NextFrameCall::SavePrefs();
}

void ForgetRequirement() {
    // Dropping the time as well lets a later requirement start its count anew.
    Preferences::Remove(CheckVersionModule::firstRequereUpdatePref);
    Preferences::Remove(CheckVersionModule::requereUpdateVersionPref);
    NextFrameCall::SavePrefs();
}

void WarnOfFailure(const std::string& error) {
    Log::Warning("Check version on market failed! Error:" + error);
}

}  // namespace

void CheckVersionModule::StaticAwake() {
    AwakeStatic::Done();
    if (IsAndroid()) NextFrameCall::Add(&CheckVersion);
}

void CheckVersionModule::CheckVersion() {
    if (Device::IsOnline() && Utils::HasTimePassed(dataLastCheckVersionPref, kDaysBetweenChecks, true)) {
        CoroutineHandler::Start(DownloadStoreVersion());
    } else {
        // Offline, or when a check was made recently, the stored requirement still brings up the
        // panel.
        ShowCheckResult();
    }
}

Routine CheckVersionModule::DownloadStoreVersion() {
    const Web::Request request = RequestStorePage(
        StoreAddresses::Configured().AndroidAppPage(ConstSettings::GetApplicationAlias() + "&hl=en"));
    while (!request.IsDone()) co_await Wait::NextFrame();

    const Web::Response& response = request.Result();
    if (response.Failed()) {
        WarnOfFailure(response.error);
        ForgetRequirement();
        co_return;
    }
    // A failed download returns before this line, so only a page that arrived counts as a check.
    Utils::SetCurrentTimeToPref(dataLastCheckVersionPref);
    if (!ParsePage(response.body)) ForgetRequirement();
}

// False tells the caller to forget the stored requirement: the page had no version section. True
// without a comparison, after a missing end or a wrong length, leaves an earlier requirement
// standing.
bool CheckVersionModule::ParsePage(std::string_view page) {
    const auto window = StorePages::VersionWindow(page);
    if (!window) return false;
    Log::Info(*window);

    const auto rest = StorePages::FromVersionOn(*window);
    if (!rest) {
        WarnOfFailure(" not found version");
        return false;
    }
    // The version runs up to the next tag: "1.2.3</div>" gives "1.2.3".
    const std::size_t end = rest->find('<');
    if (end == rest->npos) return true;

    const std::string version(rest->substr(0, end));
    const std::size_t length = Utf8::Length(version);
    if (length < kShortestVersion || length > kLongestVersion) {
        WarnOfFailure(fmt::format(" wrong version size {} chars.", length));
        return true;
    }
    // Comparing must come first, since it writes the preference that ShowCheckResult reads.
    CompareVersion(version);
    ShowCheckResult();
    return true;
}

void CheckVersionModule::CompareVersion(const std::string& loadedVersion) {
    if (IsNewerThanApp(loadedVersion)) {
        StoreRequirement(loadedVersion);
        Log::Warning("Version in market: '" + loadedVersion + "' need update.");
    } else {
        ForgetRequirement();
        Log::Info("Version in market: '" + loadedVersion + "' no update required.");
    }
    // Raised after the preferences are written, so listeners that ask IsAvailableUpdateApp get the
    // new answer.
    OnVersionChecked()(loadedVersion);
}

bool CheckVersionModule::IsAvailableUpdateApp() {
    // Compared afresh on each call, so a stored 1.3.0 stops counting once the app itself is 1.3.0.
    return IsNewerThanApp(Preferences::GetString(requereUpdateVersionPref));
}

void CheckVersionModule::ShowCheckResult() {
    if (!IsAvailableUpdateApp()) return;
    const bool forced = Utils::HasTimePassed(firstRequereUpdatePref, kDaysUntilForced, false);
    WarningPanel& box = WarningPanel::ShowUpdateApplication();
    // Once the 14 days are over, cancelling asks the application to quit; before that, it carries
    // no action of its own.
    if (forced) {
        box.OnCancel(&Application::RequestQuit, false);
    } else {
        box.OnCancel(nullptr, true).OnFadeClick(nullptr, true);
    }
}

Event<const std::string&>& CheckVersionModule::OnVersionChecked() {
    static Event<const std::string&> event;
    return event;
}

void UpdateAppButton::OnCreate() {
    if (IsAndroid()) {
        // A button with an update already known stays visible and needs no event. Otherwise it
        // subscribes and hides; on other platforms it just hides.
        if (CheckVersionModule::IsAvailableUpdateApp()) return;
        CheckVersionModule::OnVersionChecked() += {this, &UpdateAppButton::ShowIfAvailable};
    }
    Owner().SetActive(false);
}

void UpdateAppButton::ShowIfAvailable() {
    // Only ever shows the button; a check that finds nothing newer leaves it as it is.
    if (CheckVersionModule::IsAvailableUpdateApp()) Owner().SetActive(true);
}

void UpdateAppButton::OnPointerClick(const PointerEvent&) {
    Application::OpenUrl(ConstSettings::GetApplicationMarketURL());
}

}  // namespace Jov
