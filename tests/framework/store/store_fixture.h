/*
 * Prepares the device, the cache folder and the store addresses for tests that talk to a store.
 * The constructor runs after folder and server exist and points the stores at the server; a test
 * then serves pages by path and writes records into the folder.
 */
#pragma once

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/core/utils.h"
#include "framework/store/store_addresses.h"
#include "tests/framework/store/sample_pages.h"
#include "tests/support/loopback_server.h"
#include "tests/support/support.h"

namespace test {

// An Android phone whose stores are all on one loopback server.
class StoreTest : public testing::Test {
protected:
    using Answer = LoopbackServer::Answer;

    StoreTest() {
        Device::Facts().platform = Platform::Android;
        Device::Facts().identifier = "a.b.c";
        Device::Facts().cache_folder = folder.Path();
        std::filesystem::current_path(folder.Path());

        auto& stores = Jov::AppStore::StoreAddresses::Configured();
        stores.android_store = stores.ios_store = stores.ios_lookup = server.Url("");
        // The track id goes between prefix and domain, so 42 gives a host that starts with app42.
        stores.link_prefix = "https://app";
        stores.link_domain = ".links.test";
    }

    static void PassDays(int days) { Time::SimulateCalendar(Time::Today() + std::chrono::days(days)); }

    // Every way in which an answer can be no page at all.
    static std::vector<Answer> BadAnswers(const std::string& page) {
        // The limits are lowered so that stalled, endless and oversized answers end soon: the 2
        // MiB of blanks below exceed the 1 MiB allowed.
        Web::Settings().timeout_seconds = 2;
        Web::Settings().max_bytes = 1 << 20;
        // The damaged text is passed with its length, 6, because its zero byte would otherwise end
        // it. 60,000 copies make 360,000 bytes, which stays below the size limit.
        return {{""},
                {page, 500},
                {page, 200, Answer::Manner::Truncated},
                {page + std::string(2 << 20, ' ')},
                {Repeated({"\xff\0\xc3<\x80>", 6}, 60'000)},
                {page, 200, Answer::Manner::Endless},
                {page, 200, Answer::Manner::Stalled}};
    }

    TemporaryFolder folder;
    LoopbackServer server;
};

}  // namespace test
