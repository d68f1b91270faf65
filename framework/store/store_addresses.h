#pragma once

#include <string>

#include "engine/platform/web.h"
#include "framework/framework.h"

namespace Jov::AppStore {

// Where the stores are. An address built on an empty root is itself empty.
struct StoreAddresses {
    // Read from "settings/Stores.yaml" at first use; tests may change it.
    static StoreAddresses& Configured();

    std::string Android(const std::string& path) const;
    std::string AndroidAppPage(const std::string& id_and_query) const;
    std::string iOS(const std::string& path) const;
    std::string iOSAppPage(const std::string& store_id) const;
    std::string iOSLookup(const std::string& path) const;
    std::string DynamicLink(const std::string& store_id, const std::string& path) const;

    void Describe(Schema& schema);

    std::string android_store;
    std::string ios_store;
    std::string ios_lookup;
    std::string link_prefix;
    std::string link_domain;
    std::string android_developer_page;
    std::string ios_developer_page;
    std::string card_image;
    std::string card_icon;
};

// Asks as a desktop browser, whose pages the readers know. An empty address fails without a connection.
Web::Request RequestStorePage(const std::string& url, Web::Completion on_done = {});

}  // namespace Jov::AppStore
