/*
 * Starts each GET on its own worker thread and hands the answers over on the main thread. Get
 * lists a Transfer as pending, and its worker fulfils a promise with what Http::Fetch returns;
 * DeliverResponses later takes the answer from the future, fills in the result and calls the
 * completion. Refusals take the same path without a worker.
 */
#include "engine/platform/web.h"

#include <future>
#include <thread>
#include <utility>

#include "engine/core/trace.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"

namespace engine::Web {

// Main thread only: the worker shares nothing with it but the answer.
struct Request::Transfer {
    Completion on_done;
    Response result{.error = "Not finished"};
    bool done = false;
    std::future<Response> answer;
    std::jthread worker;
};

namespace {

using Transfers = std::vector<std::shared_ptr<Request::Transfer>>;

Transfers& Pending() {
    static Transfers pending;
    return pending;
}

// At exit the workers must end before the libraries under them do.
struct Backend {
    Backend() { Http::Start(); }
    ~Backend() {
        // Assigning an empty jthread requests a stop and joins the old one. Get calls Pending()
        // before this object is first made, so the list is destroyed after it and is still there
        // now.
        for (const auto& transfer : Pending()) transfer->worker = {};
    }
};

std::string ReasonToRefuse(const std::string& url) {
    if (url.empty()) return "The address is empty";
    if (!Device::IsOnline()) return "The device is offline";
    static const Backend backend;
    return Settings().loopback_only && !Http::IsLoopback(url) ? "The host cannot be reached" : "";
}

bool HasAnswer(const Request::Transfer& transfer) {
    return transfer.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

bool Request::IsDone() const {
    return !transfer_ || transfer_->done;
}

const Response& Request::Result() const {
    static const Response none{.error = "No request"};
    return transfer_ ? transfer_->result : none;
}

Request Get(const std::string& url, Headers headers, Completion on_done) {
    Trace::Call("web", "GET", {url});
    const auto transfer = Pending().emplace_back(std::make_shared<Request::Transfer>());
    std::promise<Response> answer;
    transfer->answer = answer.get_future();
    transfer->on_done = std::move(on_done);
    if (const std::string refusal = ReasonToRefuse(url); !refusal.empty()) {
        answer.set_value({.error = refusal});
    } else {
        // The settings are copied, so later changes to them do not reach a transfer under way.
        transfer->worker = std::jthread([url, headers = std::move(headers), options = Settings(),
                                         answer = std::move(answer)](std::stop_token stop) mutable {
            answer.set_value(Http::Fetch(url, headers, options, stop));
        });
    }
    return Request(transfer);
}

Options& Settings() {
    static Options options;
    return options;
}

void GoLive() {
    Settings().loopback_only = false;
    Settings().hold_frames = false;
}

void DeliverResponses() {
    // Loops over a copy, since a completion may call Get and so grow the pending list; such a
    // request waits for the next call.
    for (const auto& transfer : Transfers(Pending())) {
        if (!Settings().hold_frames && !HasAnswer(*transfer)) continue;
        // Blocks until the worker is finished when frames are held.
        Response response = transfer->answer.get();
        std::erase(Pending(), transfer);
        const Completion on_done = std::exchange(transfer->on_done, nullptr);
        // Set before the completion runs, so that a Request it looks at is already done.
        transfer->done = true;
        transfer->result = std::move(response);
        on_done.CallGuarded(transfer->result);
    }
}

}  // namespace engine::Web
