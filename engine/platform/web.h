#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

// HTTP GET. Transfers run off the main thread; their results appear on it, early in a later frame.
namespace engine::Web {

struct Response {
    int status = 0;     // 0 when no answer came
    std::string error;  // empty on success; also set for a status outside 200 to 299
    std::string body;   // empty on failure

    bool Failed() const { return !error.empty(); }
};

using Headers = std::vector<std::pair<std::string, std::string>>;
using Completion = Callback<const Response&>;

// Refers to a transfer, which goes on even if nobody keeps this. An empty one is done.
class Request {
public:
    struct Transfer;

    Request() = default;
    explicit Request(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

    bool IsDone() const;
    const Response& Result() const;  // a failure until it is done

private:
    std::shared_ptr<Transfer> transfer_;
};

// Never completes inside the call. While the device is offline it fails without a connection.
// Redirects are followed, but never from https to http.
Request Get(const std::string& url, Headers headers = {}, Completion on_done = {});

// The defaults suit a simulated clock: nothing leaves this machine, and every run is the same.
struct Options {
    bool loopback_only = true;   // any host but 127.0.0.1 fails without a connection
    bool hold_frames = true;     // the next frame waits for the answer
    float timeout_seconds = 20;  // of the wall clock, for the whole transfer
    std::size_t max_bytes = 8 << 20;
    std::filesystem::path trusted_certificate;  // for tests: trusted in place of the system's
};
Options& Settings();
// For the real game: reaches every host and holds no frame.
void GoLive();

void DeliverResponses();  // for the frame loop

}  // namespace engine::Web
