/*
 * Builds store addresses from roots held in one shared settings object, and sends the requests for
 * store pages with a browser's user agent. The methods for particular pages add their path and id,
 * then go through the method of their root, where a missing root is caught.
 */
#include "framework/store/store_addresses.h"

namespace Jov::AppStore {
namespace {

constexpr char kUserAgent[] =
    "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";

std::string Below(const std::string& root, const std::string& path) {
    return root.empty() ? "" : root + path;
}

}  // namespace

StoreAddresses& StoreAddresses::Configured() {
    // Handed out by reference, so a change made by one caller is seen by all later ones.
    static auto addresses = Value::Load("settings/Stores.yaml").As<StoreAddresses>();
    return addresses;
}

std::string StoreAddresses::Android(const std::string& path) const {
    return Below(android_store, path);
}

std::string StoreAddresses::AndroidAppPage(const std::string& id_and_query) const {
    // The id comes last, so callers can append query parameters to it, as in "com.a.b&hl=de".
    return Android("/store/apps/details?id=" + id_and_query);
}

std::string StoreAddresses::iOS(const std::string& path) const {
    return Below(ios_store, path);
}

std::string StoreAddresses::iOSAppPage(const std::string& store_id) const {
    return iOS("/us/app/id" + store_id);
}

std::string StoreAddresses::iOSLookup(const std::string& path) const {
    return Below(ios_lookup, path);
}

std::string StoreAddresses::DynamicLink(const std::string& store_id, const std::string& path) const {
    // Only the domain decides whether there is an address; an empty prefix is accepted. Prefix
    // "p", id "7" and domain ".d" give "p7.d", followed by the path.
    return link_domain.empty() ? "" : link_prefix + store_id + link_domain + path;
}

void StoreAddresses::Describe(Schema& schema) {
    schema.Optional("android_store", android_store);
    schema.Optional("ios_store", ios_store);
    schema.Optional("ios_lookup", ios_lookup);
    schema.Optional("link_prefix", link_prefix);
    schema.Optional("link_domain", link_domain);
    schema.Optional("android_developer_page", android_developer_page);
    schema.Optional("ios_developer_page", ios_developer_page);
    schema.Optional("card_image", card_image);
    schema.Optional("card_icon", card_icon);
}

Web::Request RequestStorePage(const std::string& url, Web::Completion on_done) {
    return Web::Get(url, {{"User-Agent", kUserAgent}}, std::move(on_done));
}

}  // namespace Jov::AppStore
