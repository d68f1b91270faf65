#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/store/application_info.h"

// Finds things in the stores' web pages. A page is any bytes at all; these functions have no side effects.
namespace Jov::AppStore::StorePages {

// The id of the first app on a developer page, unchecked, or empty.
std::string FirstAndroidApp(std::string_view page);
std::string FirstiOSApp(std::string_view page, const std::string& app_address_prefix);

// The part of an Android app page that holds the app's facts.
std::string_view AndroidAppWindow(std::string_view page);
// `record` with the facts that the window has; none if it is no app page or breaks off inside a fact.
std::optional<ApplicationInfo> ReadAndroidApp(std::string_view window, ApplicationInfo record);

// The characters after the version's caption on an Android app page, or none.
std::optional<std::string> VersionWindow(std::string_view page);
// From the first digit that opens an element's text to the end of the window, or none.
std::optional<std::string_view> FromVersionOn(std::string_view window);

// Cut to fit the cross-promotion card.
std::string ShortDescription(std::string description);

// Ids come from downloaded pages and go into addresses, so only these are let through.
bool IsBundleId(std::string_view id);
bool IsStoreId(std::string_view id);

}  // namespace Jov::AppStore::StorePages
