/*
 * Runs web requests against loopback servers and checks the headers sent, the errors given and the
 * moment of completion. A request is started by Web::Get and finishes while frames run, so the
 * tests alternate between the two and then read the result, the callback's effect or the server's
 * list of requests.
 */
#include "engine/platform/web.h"

#include "engine/platform/device.h"
#include "tests/support/loopback_server.h"
#include "tests/support/support.h"

namespace test {
namespace {

using Manner = LoopbackServer::Answer::Manner;
using testing::HasSubstr;

// Expects the request to be done after one RunFrames() call, which relies on frames waiting for
// transfers. With hold_frames off, as in the last test, that does not hold.
Web::Response Fetch(const std::string& url) {
    const Web::Request request = Web::Get(url);
    RunFrames();
    EXPECT_TRUE(request.IsDone());
    return request.Result();
}

TEST(Web, SendsHeadersAndCompletesInALaterFrame) {
    LoopbackServer server;
    server.Serve("/old", {.status = 302, .location = "/page"});
    server.Serve("/page", {"hello"});
    std::string heard;
    const auto request = Web::Get(server.Url("/old"), {{"User-Agent", "Tester"}},
                                  {kNoOwner, [&](const Web::Response& response) { heard += response.body; }});
    EXPECT_FALSE(request.IsDone());
    RunFrames(2);
    EXPECT_EQ(heard, "hello");
    EXPECT_EQ(request.Result().error, "");
    // Request 0 went to /old, so index 1 is the redirected one, and the header must be sent again
    // with it.
    EXPECT_THAT(server.Requests().at(1), HasSubstr("User-Agent: Tester\r\n"));
}

TEST(Web, ABadAnswerFailsAndGivesNoBody) {
    LoopbackServer plain(LoopbackServer::Scheme::Http), server;
    // With this limit 5001 bytes are one too many, and the endless answer is cut off by size.
    Web::Settings().max_bytes = 5000;
    const std::pair<LoopbackServer::Answer, std::string> cases[] = {
        {{"gone", 500}, "500"},
        {{"half", 200, Manner::Truncated}, ""},
        {{std::string(5001, 'x')}, "too large"},
        {{"more", 200, Manner::Endless}, "too large"},
        {{.status = 302, .location = plain.Url("/")}, "protocol"},
        {{"wait", 200, Manner::Stalled}, "Timeout"},
    };
    for (const auto& [answer, error] : cases) {
        // The short timeout is set just for the stalled answer, so slow machines do not fail the
        // others.
        if (answer.manner == Manner::Stalled) Web::Settings().timeout_seconds = 0.3f;
        server.Serve("/", answer);
        const auto response = Fetch(server.Url("/"));
        EXPECT_TRUE(response.Failed()) << answer.body;
        EXPECT_THAT(response.error, HasSubstr(error));
        EXPECT_EQ(response.body, "");
    }
    EXPECT_TRUE(plain.Requests().empty());
}

TEST(Web, AsksNobodyWhileOfflineOrUntrusted) {
    LoopbackServer untrusted, trusted;
    EXPECT_THAT(Fetch(untrusted.Url("/")).error, HasSubstr("certificate"));
    // What stands before the @ is a user name. The host is example.org, although the address
    // begins like a loopback one.
    EXPECT_THAT(Fetch("https://127.0.0.1@example.org/").error, HasSubstr("cannot be reached"));
    Device::Facts().reachability = Reachability::Offline;
    EXPECT_THAT(Fetch(trusted.Url("/")).error, HasSubstr("offline"));
    EXPECT_TRUE(untrusted.Requests().empty() && trusted.Requests().empty());
}

TEST(Web, ALiveTransferHoldsNoFrame) {
    LoopbackServer server(LoopbackServer::Scheme::Http);
    server.Serve("/", {.manner = Manner::Stalled});
    Web::Settings().hold_frames = false;
    // The callback fails the test if it is called while the transfer is stalled.
    const auto request = Web::Get(server.Url("/"), {}, {kNoOwner, [] { FAIL(); }});
    while (server.Requests().empty()) RunFrames();
    EXPECT_FALSE(request.IsDone());
}

}  // namespace
}  // namespace test
