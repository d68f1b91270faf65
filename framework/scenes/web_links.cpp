/*
 * Opens web addresses on a click and registers the components' fields, events and operations with
 * the scene's schema. Which address is opened depends on the platform at the moment of the click.
 */
#include "framework/scenes/web_links.h"

#include "engine/platform/application.h"
#include "framework/core/settings.h"

namespace Jov {
namespace {

bool IsOnIos() {
    return Device::Facts().platform == Platform::iOS;
}

}  // namespace

void ExternalLinkComponent::Describe(Schema& schema) {
    schema.Optional("is_static", is_static);
    schema.Optional("OnExternalLinkHide", OnExternalLinkHide);
    schema.Optional("OnExternalLinkShow", OnExternalLinkShow);
    schema.Operation("CreateLink", this, &ExternalLinkComponent::CreateLink);
    schema.Operation("DestroyLink", this, &ExternalLinkComponent::DestroyLink);
}

void OpenPolicyURL::Describe(Schema& schema) {
    schema.Optional("openTermsOfUse", openTermsOfUse);
}

const std::string& OpenPolicyURL::Address() const {
    const JovSettingsData& settings = JovSettings::settings();
    // Every platform other than iOS gets the Android addresses.
    if (IsOnIos()) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::OnFirstFrame() {
    // Tested once, on the first frame; Click looks the address up afresh.
    if (Address().empty()) Owner().SetActive(false);
}

void OpenPolicyURL::Click(const PointerEvent&) {
    Application::OpenUrl(Address());
}

void OpenURL::Describe(Schema& schema) {
    schema.Optional("URL", URL);
    schema.Optional("overrideForIOS", overrideForIOS);
}

void OpenURL::Click(const PointerEvent&) {
    // The override counts only on iOS and only when filled in; otherwise URL is used.
    Application::OpenUrl(IsOnIos() && !overrideForIOS.empty() ? overrideForIOS : URL);
}

}  // namespace Jov
